/*
 * Lists students of the last course and lets the user mark, in the P_der column, those who
 * graduated by their own rights. The view and the values of the boxes are locals of one function,
 * shared by reference with the actions of the form. Filters by class, by campus and by mark go
 * through the same helper, which sets both condition and order.
 */
#include "core/rules/class_lists.h"
#include "core/rules/tables/students.h"
#include "core/screens/school_controls.h"
#include "documents/screens/graduation.h"
#include "platform/forms/form.h"

namespace tavorin {

using namespace estno;

void lis_fin_pd(Run& run)
{
    const Condition enrolledInLastCourse = enrolled() && curso == "D3";
    View students = run.select(tables::G_ESTNO, enrolledInLastCourse, byName());
    QString cu_aux = "D3";
    QString pa_aux = "A";
    QString cod_ext_au1 = run.campus.cod_ext;
    int shown = 0; // "Todos"

    // Replaces the condition in force instead of adding to it, so the filters do not combine:
    // picking Solo propios after a parallel drops the parallel.
    const auto list = [&](const Condition& who, const Order& order = byName()) {
        students.setCondition(who);
        students.setOrder(order);
    };
    const auto unfiltered = [&] { list(enrolledInLastCourse); };
    const auto filterParallel = [&] {
        const Condition chosen = cod_ext == cod_ext_au1 && inCourseOrClass(cu_aux, pa_aux);
        // Looks in the table before touching the view, so a class without students gives a message
        // and the opening list, not an empty grid.
        if (!students.table().first(chosen)) {
            run.ui.stop(noSuchClass(cu_aux, pa_aux), 3s);
            return unfiltered();
        }
        // With a blank parallel the rows are sorted by parallel first, which keeps classmates
        // together; with A they are in plain name order.
        list(chosen, pa_aux.trimmed().isEmpty() ? Order{paral, apellid, nombres} : byName());
    };
    const Choice which = Choice{shown}.onChoose(
        [&] { list(shown == 0 ? Condition{} : Condition{p_der != Code<YesNoLetter>{}}); });

    Form form{run.ui, "lis_fin_pd", "Graduados por sus Propios Derechos"};
    form.show(
        Column{label("Graduado por sus propios derechos de Básica").title(),
               Row{box("Curso:", {cu_aux, curso}).mask("U9"), box("Paral:", {pa_aux, paral}),
                   button("Filtrar Paral", filterParallel).primary(),
                   withCampusName(
                       run, campusList(run, "Extensión", {cod_ext_au1, cod_ext}).onPick([&](const ListRow&) {
                           list(enrolledInLastCourse && cod_ext == cod_ext_au1);
                       })),
                   button("Quitar filtro", unfiltered), stretch},
               Row{which.option("Todos", 0), which.option("Solo propios", 1), stretch},
               grid(students,
                    {column("Ext.", cod_ext), column("Num_mat", num_mat).width(10),
                     column("Apellid", apellid), column("Nombres", nombres), column("Cu", curso),
                     column("Es", espec), column("Pa", paral), column("Comp1", comp1), column("Comp2", comp2),
                     column("Ap_Re", ap_re), column("P_der S=SI", p_der).editable()}),
               Row{stretch, closeButton()}});
}

} // namespace tavorin
