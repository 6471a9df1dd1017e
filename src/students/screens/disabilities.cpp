/*
 * Lets the user fill in disability cards, types, percentages and ethnic groups of enrolled
 * students directly in a grid. The order buttons, the filters, the surname search and the report
 * share one view made in discapac_edit(), so a change made by one of them shows in the others.
 */
#include "students/screens/disabilities.h"

#include "core/rules/class_lists.h"
#include "core/rules/student.h"
#include "core/rules/tables/students.h"
#include "core/screens/printing.h"
#include "core/screens/school_controls.h"

namespace tavorin {
namespace {

using namespace estno;

// The card number, type, percentage and ethnic group are opened for editing here. The two
// drop-down columns also take typed text, so a value that the list lacks can still be entered.
GridColumns disabilityColumns(Run& run)
{
    return {column("Cod. Ext.", cod_ext),
            column("Num_mat", num_mat),
            fullNameColumn("Apellidos - Nombres").width(36),
            column("Curso", curso),
            column("Espec", estno::espec),
            column("Paral", paral),
            column("Nro. Carné", n_carne).editable(),
            column("Tipo de Discapacidad", capacidad).width(22).dropDown(listOf(disabilities())).orTyped(),
            column("% Discap", por_d).editable().blankZero(),
            column("Etnia", etnia).width(15).dropDown(listOf(run.open(tables::G_ETNIA), {etnia})).orTyped()};
}

Item orders(View& students)
{
    const auto by = [&](const char* caption, const Order& order) {
        // The order is copied into the button, as the caption's caller passes a temporary, while
        // the view is held by reference and has to outlive the form.
        return button(caption, [&students, order] { students.setOrder(order); });
    };
    return Row{"Ordenar:", by("Ext+Curso+Paral", {cod_ext, curso, paral, apellid, nombres}),
               by("Num_mat", {num_mat}), by("Apellido", byName()),
               by("Curso+Apellido", {curso, apellid, nombres})};
}

Item filters(Run& run, View& students, QString& cod_ext_au1)
{
    // Each button sets the view's one filter, so choices replace each other: "con Carné" after a
    // campus shows card holders of the other campuses too. The first two buttons both set an empty
    // filter.
    const auto only = [&](const char* caption, const Condition& filter) {
        return button(caption, [&students, filter] { students.setFilter(filter); });
    };
    // The condition is built at each pick, from the campus that cod_ext_au1 holds by then.
    const auto inCampus = [&](const ListRow&) { students.setFilter(cod_ext == cod_ext_au1); };
    return Row{campusList(run, "Filtrar Ext", {cod_ext_au1, cod_ext}).visibleRows(30).onPick(inCampus),
               only("quitar filtro", {}), only("Todos", {}), only("con Capa.", capacidad != ""),
               only("con Carné", n_carne != "")};
}

} // namespace

void discapac_edit(Run& run)
{
    // Enrolment is the view's own condition and not its filter, so lifting the filter doesn't
    // bring in students who are not enrolled.
    View students = run.select(tables::G_ESTNO, enrolled(), byName());
    QString ap_aux = students[apellid].left(20);
    QString cod_ext_au1 = students[cod_ext];
    const Grid list = grid(students, disabilityColumns(run)).visibleRows(20).focus();

    const auto report = [&] { return Print{run, "discapac", students}.messageTimeout(10s); };
    const auto print = [&] {
        // Printing narrows the grid as well, and the filter stays after the preview. "mod" opens
        // the design on whatever filter is in force.
        students.setFilter(capacidad != "");
        report().preview();
    };

    Form form{run.ui, "discapac_edit", "Capacidades Diferentes"};
    form.show(Column{
        Row{surnameSearch("Apellido:", ap_aux, list, {{"buscar", [&] { students.setOrder(byName()); }}}),
            stretch, orders(students)},
        list,
        label("Espacio abre la lista de discapacidades o de etnias; F2 permite escribir otro texto.").note(),
        Row{filters(run, students, cod_ext_au1), stretch, button("Imprimir", print),
            button("mod", [&] { report().design(); }), closeButton()}});
}

} // namespace tavorin
