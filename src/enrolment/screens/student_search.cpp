/*
 * Lists the students, finds one by the beginning of the surname and answers the code of the row on
 * which the form closes. Grid and searches share one view, so a search also moves the row that
 * will be answered.
 */
#include "enrolment/screens/student_search.h"

#include "core/rules/class_lists.h"
#include "core/rules/tables/students.h"
#include "core/screens/school_controls.h"
#include "enrolment/screens/enrolment_controls.h"

namespace tavorin {

QString alu_lista(Run& run, Order order)
{
    using namespace estno;
    View students = run.select(tables::G_ESTNO, {}, std::move(order));
    QString ap_aux;
    Form form{run.ui, "alu_lista", "Estudiantes buscar", {.closeBox = false}};

    const Grid list =
        grid(students, {column("Ext", cod_ext), column("Num_Mat", num_mat),
                        fullNameColumn("Apellidos - Nombres"), column(curso), column(estno::espec),
                        column(paral), column(matri), column(sexo), column(veces).blankZero()})
            .rowShade(greyUnlessEnrolled)
            .onActivate([&](const Record&) { form.close(); });
    // The view is put in name order first, replacing the order the caller asked for. What the
    // search answers then takes the place of the typed text.
    const Button search = button("buscar", [&] {
        students.setOrder(byName());
        ap_aux = seekLongestBeginning(students, ap_aux);
        list.focus();
    });
    // An empty box changes neither the order nor the current row.
    const auto seek = [&] {
        if (ap_aux.isEmpty())
            return;
        students.setOrder(byName());
        students.seekPrefix(ap_aux);
    };
    // With no surname typed there is no row to go to, so the button gets the focus.
    const auto moveOn = [&] {
        if (ap_aux.isEmpty())
            search.focus();
        else
            list.focus();
    };
    const Box surname = box("Apellido", {ap_aux, TextField{"ap_aux", 20, "!"}})
                            .onEnter([&] { ap_aux.clear(); })
                            .onLeave(seek);

    form.show(Column{Row{onConfirm(surname, moveOn), search}, list, Row{stretch, closeButton()}});
    return students[num_mat];
}

} // namespace tavorin
