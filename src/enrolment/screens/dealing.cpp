/*
 * Prepares an ordered, filtered list of enrolled students and deals the chosen parallel letters
 * out over it. The ticks and boxes of the first form only write an order text and a filter text,
 * which the user may still edit. The list is built from those texts, and a successful build
 * enables the button to the second form, which deals and shows a count for each letter. A change
 * made through the ticks or the course and campus controls disables that button until the list is
 * built again.
 */
#include "enrolment/screens/dealing.h"

#include "core/rules/class_lists.h"
#include "core/rules/tables/students.h"
#include "core/screens/school_controls.h"
#include "enrolment/rules/dealing.h"
#include "platform/expressions/typed_query.h"

namespace tavorin {
namespace {

using namespace estno;

constexpr auto caption = "Sorteo para PARALELOS";
constexpr TextField typedText{"", 200};

// Works on the caller's view, so the dealing goes over the very list that build() left, in its
// order.
void f_sorteo_pa(Run& run, View& students, const QStringList& letters)
{
    ParallelCounts counts;
    Form form{run.ui, "f_sorteo_pa", caption, {.closeBox = false}};

    Items counters;
    for (const QString& letter : letters) {
        // The letter is copied because the loop variable ends before the label is drawn, while the
        // counts are held by reference so that a deal shows at once. A letter without a count
        // shows 000, and a count of 7 shows 007.
        const auto count = [&counts, letter] {
            return QString::number(counts.value(letter)).rightJustified(3, u'0');
        };
        counters.push_back(Group{letter, label(count).named("total_" + letter)});
    }
    // Each confirmed deal replaces all the counts, so dealing twice does not add them up.
    const auto deal = [&] {
        if (run.ui.ask("Seguro de Ordenar los paralelos ?"))
            counts = dealParallels(students, letters);
    };

    form.show(Column{
        Row{box("Curso", {students, curso}).readOnly(), box("Espec", {students, estno::espec}).readOnly()},
        label("Paralelos").heading(), Row{Row{counters}, stretch},
        Row{brandPicture(run, "kelvaro3.jpg"), stretch, button("Iniciar Sorteo", deal).primary(),
            closeButton()}});
}

class DealingSetUp {
public:
    explicit DealingSetUp(Run& run) : run_{run} {}

    void show()
    {
        const Grid list =
            grid(students_,
                 {column("Ext", cod_ext), column("Num_mat", num_mat), column("Apellid", apellid).width(24),
                  column("Nombres", nombres).width(24), column(curso), column(estno::espec), column(paral),
                  column(matri), column(veces), column(sexo), column(fec_nac)});
        form_.show(Column{
            list, Group{"", course(), orderTicks(), orderBox_, filter()}, letters(),
            Row{stretch, button("Sortear", [this] { deal(); }).primary().enabledIf([this] { return built_; }),
                closeButton()}});
    }

private:
    Item course()
    {
        // Rewrites the whole filter text, so anything typed into it by hand is lost, and marks the
        // list as out of date.
        const auto formFilter = [this] {
            filter_ = filterText(ex_aux_, an_aux_, es_aux_);
            built_ = false;
        };
        const DropDown campus = campusList(run_, "Extensión:", {ex_aux_, cod_ext});
        return Row{box("Grado:", {an_aux_, curso}).onLeave(formFilter).focus(),
                   box("Especialidad:", {es_aux_, estno::espec}).onLeave(formFilter),
                   withCampusName(run_, campus.onPick([formFilter](const ListRow&) { formFilter(); }))};
    }

    Item orderTicks()
    {
        // Moves on to the order box, where the text just formed can still be edited.
        const auto formOrder = [this] {
            order_ = orderText(ticked_);
            built_ = false;
            orderBox_.focus();
        };
        return captioned("", Row{checkBox("Sexo", ticked_.bySex).onChange(formOrder),
                                 checkBox("Repetidor", ticked_.byTimes).onChange(formOrder),
                                 checkBox("Apellidos y Nombre", ticked_.byName).onChange(formOrder)});
    }

    Item filter()
    {
        // Takes the result of every attempt, so a refused build also disables a button that an
        // earlier one had enabled.
        return Row{box("Filtrado por", {filter_, typedText}).wide(),
                   button("Ordenar y Filtrar", [this] { built_ = build(); })};
    }

    Item letters()
    {
        Items toggles;
        for (char letter = 'A'; letter <= 'T'; ++letter) {
            const QString name = QChar{letter};
            // The lookup by name adds a missing letter as false, and a std::map keeps its elements
            // in place as it grows, so each check box can stay bound to its own.
            toggles.push_back(checkBox(name, letters_[name]).asButton());
        }
        return Group{"Selección de Paralelos", Row{toggles}};
    }

    bool build()
    {
        const QString orderTyped = order_.trimmed();
        const QString filterTyped = filter_.trimmed();
        // One of course and speciality is enough, as the joined text is empty only when both are:
        // B1 with no speciality passes.
        if ((an_aux_ + es_aux_).isEmpty() || orderTyped.isEmpty() || filterTyped.isEmpty()) {
            run_.ui.stop("debe existir orden y filtro");
            return false;
        }
        // Both texts are parsed before either is applied, so a refusal leaves the list as it was.
        const Typed<Order> order = typedOrder(orderTyped, students_.table());
        const Typed<Condition> filter = typedFilter(filterTyped, students_.table());
        if (!order.value || !filter.value) {
            // When both texts are refused, the user hears about the order first.
            run_.ui.stop(order.value ? filter.refusal : order.refusal);
            return false;
        }
        // The typed filter is joined to enrolled(), so it can narrow the list but not bring in
        // students who are not enrolled.
        list(enrolled() && *filter.value, *order.value);
        if (students_.empty()) {
            run_.ui.stop("No existe filtro : " + orderTyped + "   " + filterTyped);
            // An empty result falls back to all the enrolled students by number rather than
            // leaving a blank grid.
            list(enrolled(), {num_mat});
            return false;
        }
        freeze(students_);
        return true;
    }

    void list(Condition who, Order order)
    {
        students_.setCondition(std::move(who));
        students_.setOrder(std::move(order));
    }

    void deal()
    {
        QStringList chosen;
        // The map runs in key order, so the letters are passed on alphabetically whatever the
        // order of ticking: C ticked before A still gives A, C.
        for (const auto& [letter, isTicked] : letters_)
            if (isTicked)
                chosen << letter;
        if (chosen.isEmpty())
            return run_.ui.stop("Debe seleccionar al menos un paralelo");
        f_sorteo_pa(run_, students_, chosen);
    }

    Run& run_;
    View students_ = run_.select(tables::G_ESTNO, enrolled(), {num_mat});
    QString an_aux_ = "B1";
    QString es_aux_;
    // Read from the first view, so it must be declared after students_; filter_ below needs all
    // three values in turn.
    QString ex_aux_ = students_[cod_ext];
    DealingOrder ticked_;
    // The text opens with an order by sex and name; the first tick replaces it with one formed
    // from the ticks alone.
    QString order_ = orderText({.bySex = true, .byName = true});
    QString filter_ = filterText(ex_aux_, an_aux_, es_aux_);
    std::map<QString, bool> letters_;
    bool built_ = false;

    Box orderBox_ = box("Ordenado por", {order_, typedText}).wide();
    Form form_{run_.ui, "f_sorteo_p", caption};
};

} // namespace

void f_sorteo_p(Run& run)
{
    DealingSetUp{run}.show();
}

} // namespace tavorin
