/*
 * Lists the enrolled students and numbers their folios again from a chosen start, with one or two
 * students to a folio. The order buttons, the campus list and the level options all change the
 * same view, and that view is what gets numbered. The order and campus are therefore to be set
 * before the numbering starts. Order and campus are remembered, so that changing one keeps the
 * other.
 */
#include "enrolment/screens/folio_renumbering.h"

#include "core/rules/class_lists.h"
#include "core/rules/tables/students.h"
#include "core/screens/school_controls.h"
#include "enrolment/rules/folios.h"

namespace tavorin {
namespace {

using namespace estno;

class FolioRenumbering {
public:
    explicit FolioRenumbering(Run& run) : run_{run} {}

    void show()
    {
        form_.show(Column{list_, orders(), campus(), levels(), numbering(),
                          Row{brandPicture(run_),
                              label("Aconsejable obtener respaldo antes de ejecutar esta opción").alert(),
                              stretch, closeButton()}});
    }

private:
    Item orders()
    {
        const auto by = [this](const char* name, const Order& order) {
            // The order is stored as well as applied, so a campus picked later is listed in it
            // too.
            return button(name, [this, order] {
                order_ = order;
                relist(ex_aux_);
                list_.focus();
            });
        };
        return captioned("Ordenar:", Row{by("Num_mat", {num_mat}), by("Apellidos", byName()),
                                         by("Curso", {curso, paral, apellid, nombres}), by("Folio", {folio}),
                                         by("Fecha", {fec_mat})});
    }

    Item campus()
    {
        // The table is opened once and kept by the function, while the name is looked up at each
        // display and so follows inForce_.
        const auto name = [this, campuses = run_.open(tables::G_EXTEN)] {
            return inForce_.isEmpty() ? "todos los alumnos"
                                      : campuses.first(cod_ext == inForce_)[extensiones::nom_ext];
        };
        // Picking a campus narrows the list to it; the reset passes an empty one, which lifts the
        // restriction for the order buttons as well.
        return Row{campusList(run_, "Extensión:", {inForce_, cod_ext}).onPick([this](const ListRow& picked) {
                       relist(picked.value.text());
                   }),
                   readOut("", name, 24).named("no_aux"), button("Reset", [this] { relist({}); })};
    }

    Item levels()
    {
        // The position in this array is the number of the option below, counted from 0: option 3,
        // Secundaria, takes the courses that start with B or D. A new level has to go into both
        // lists at the same place.
        const std::array<Condition, 5> filters{Condition{}, folio == 0, startsWith(curso, "P"),
                                               startsWith(curso, "B") || startsWith(curso, "D"),
                                               startsWith(curso, "I")};
        // The filters are copied into the handler because the array ends with this method, long
        // before an option is chosen.
        const Choice shown = Choice{shown_}.onChoose([this, filters] {
            students_.setFilter(filters[shown_]);
            list_.focus();
        });
        return captioned("Mostrar", Row{shown.numbered(
                                        {"Todos", "Solo folio 0", "Primaria", "Secundaria", "Inicial"}, 0)});
    }

    Item numbering()
    {
        return Group{"Enumerar Folio", Row{Row{Choice{perFolio_}.numbered({"Uno en folio", "Dos en folio"})},
                                           box("Iniciar en:", {first_, folio}),
                                           button("Iniciar", [this] { renumber(); }).primary()}};
    }

    // The argument may be ex_aux_ itself, as from the order buttons; assigning it to itself leaves
    // it whole. Every listing keeps to enrolled students, with or without a campus.
    void relist(const QString& campus)
    {
        inForce_ = ex_aux_ = campus;
        students_.setCondition(campus.isEmpty() ? enrolled() : enrolled() && cod_ext == campus);
        students_.setOrder(order_);
    }

    void renumber()
    {
        if (run_.ui.prompt({.text = "Seguro de numerar nuevamente ?",
                            .buttons = Buttons::YesNo,
                            .preselected = Answer::Yes})) {
            // Brings the view up to date before its rows are numbered.
            students_.refresh();
            // The view is passed as it stands, together with the first folio and the number of
            // students to a folio; a false answer is reported as a folio that is too high.
            if (!renumberFolios(students_, first_, perFolio_))
                run_.ui.stop(folioTooHigh);
        }
        // Done after a no as well, so the list goes back to its top either way.
        students_.goToRow(0);
    }

    Run& run_;
    // Opens without an order; order_ comes into play from the first relist() on.
    View students_ = run_.select(tables::G_ESTNO, enrolled());
    Order order_{num_mat};

    // The list opens on every campus, and the first order button narrows it to the first of them.
    QString ex_aux_ = run_.open(tables::G_EXTEN).first()[cod_ext];
    // The campus now restricting the list, empty for none, whereas ex_aux_ is the one that the
    // next order button applies. They differ only until the first relist().
    QString inForce_;

    int shown_ = 0;
    int first_ = 1;
    int perFolio_ = 1;

    Grid list_ = grid(students_, {column("Ext", cod_ext), column("Num_Mat", num_mat),
                                  fullNameColumn("Apellidos - Nombres"), column(curso), column(estno::espec),
                                  column(paral), column(matri), column(sexo), column(veces), column(folio),
                                  column(fec_mat)});
    Form form_{run_.ui, "alu_folio", "Cambiar numeración del Folio"};
};

} // namespace

void alu_folio(Run& run)
{
    FolioRenumbering{run}.show();
}

} // namespace tavorin
