#include "core/layouts/shipped.h"
#include "core/rules/class_lists.h"
#include "core/rules/procedures.h"
#include "core/rules/tables/grade_records.h"
#include "core/rules/tables/staff.h"
#include "core/screens/printing.h"
#include "core/screens/school_controls.h"
#include "documents/rules/report_cards.h"
#include "documents/screens/card_controls.h"
#include "documents/screens/report_cards.h"

namespace tavorin {
namespace {

class InitialCards {
public:
    explicit InitialCards(Run& run) : run_{run} {}

    void show()
    {
        const auto title = [this] { return titulo_; };
        Form form{run_.ui, "f_libreta_i", "Libretas Inicial 1 - Inicial 2 - 1er Grado"};
        form.show(Column{
            classChooser(), Row{readOut("", title, 48).named("titulo"), stretch, tutorBox(pro_guia_)},
            Row{list_, Column{photoBox(run_, [this] { return students_[estno::num_mat]; }), stretch}},
            Row{quimestreGroup(first_), quimestreGroup(second_), finalGroup()},
            Row{printerRow(run_, list_), stretch, closeButton()}});
    }

private:
    Grid studentList()
    {
        using namespace estno;
        return cardStudentList(students_, {column("Num_mat", num_mat), column("Apellid", apellid).width(34),
                                           column("Nombres", nombres).width(34), column("Curso", curso),
                                           column("Paral", paral), column("Reti", reti)});
    }

    Item classChooser()
    {
        const Box course = box("", {cu_aux_, estno::curso});
        const Choice level = Choice{cu_aux_}.onChoose([course] { course.focus(); });
        return Row{"Grado:",
                   level.option("Inicial 1 (I1)", "I1"),
                   level.option("Inicial 2 (I2)", "I2"),
                   level.option("1er. Grado (P1)", "P1"),
                   course,
                   box("Paralelo:", {pa_aux_, estno::paral}).mask("!"),
                   cardButton(list_, "Filtrar", [this] { filter(); }).primary()};
    }

    Item quimestreGroup(CardChoice& card)
    {
        Items row = buttons(card);
        row.push_back(cardButton(list_, "set print", [&] { resetFormA(card.group); }));
        return Group{quimestreTitle(card), quimestreOptions(card, CardVariant::C), Row{row}};
    }

    Item finalGroup()
    {
        return Group{"Final", Column{Choice{final_.donde}.numbered({"Forma A", "Forma B", "Forma C"})},
                     stretch, Row{buttons(final_)}};
    }

    Items buttons(const CardChoice& card)
    {
        return {cardButton(list_, "1x1", [&] { print(card, inicial::num_mat == students_[estno::num_mat]); }),
                cardButton(list_, "todos", [&] { print(card, {}); }),
                cardButton(list_, "mod", [&] { cardPrint(card, classRecords()).design(); })};
    }

    QString titleOfList() const
    {
        return nivel_(run_.settings, students_.at(0)).trimmed() + "  Paralelo " + students_.at(0)[estno::paral];
    }

    void filter()
    {
        students_.setCondition(onClassList(run_, cu_aux_, pa_aux_));
        if (students_.empty()) {
            run_.ui.stop(noSuchClass(cu_aux_, pa_aux_), 2s);
            students_.setCondition(startsWith(estno::curso, "I") && inCampus(run_) && enrolled());
        }
        pro_guia_ = run_.open(tables::G_PROFESOR).first(inClass(cu_aux_, pa_aux_))[profesor::nombres];
        titulo_ = titleOfList();
    }

    void resetFormA(CardGroup group)
    {
        QStringList layouts;
        for (const CardChoice& card : cardsOf(group, CardVariant::A))
            layouts << card.initialLayout();
        resetPrinter(run_, layouts);
    }

    std::vector<Record> classRecords() const
    {
        return cardRecords(grades_, inClass(cu_aux_, pa_aux_) && inCampus(run_));
    }

    Print cardPrint(const CardChoice& card, std::vector<Record> records) const
    {
        return Print{run_, card.initialLayout(), grades_, std::move(records)}
            .withStudent()
            .related("mat", run_.open(tables::G_MATER), mater::cod_mat)
            .with("cu_aux", cu_aux_)
            .with("pa_aux", pa_aux_)
            .with("num_mat_aux", students_[estno::num_mat])
            .with("titulo", titulo_)
            .with("pro_guia", pro_guia_)
            .with("refo", layoutFile(card.initialLayout()));
    }

    void print(const CardChoice& card, const Condition& whose) const
    {
        std::vector<Record> records = classRecords();
        if (records.empty())
            run_.ui.stop(noSuchClass(cu_aux_, pa_aux_));
        else if (keepForPrinting(run_.ui, records, listed(run_.settings) && whose))
            cardPrint(card, std::move(records)).print();
    }

    Run& run_;
    QString cu_aux_ = "P1";
    QString pa_aux_ = "A";
    Table grades_ = run_.open(tables::G_INICIAL);
    View students_ = run_.select(tables::G_ESTNO,
                                 estno::curso == cu_aux_ && inCampus(run_) && enrolled() && attending(), byName());
    Grid list_ = studentList();
    QString titulo_ = titleOfList();
    QString pro_guia_;

    CardChoice first_{CardGroup::FirstQuimestre};
    CardChoice second_{CardGroup::SecondQuimestre};
    CardChoice final_{CardGroup::Final};
};

} // namespace

void f_libreta_i(Run& run)
{
    run.restoreSettings();
    InitialCards{run}.show();
}

} // namespace tavorin
