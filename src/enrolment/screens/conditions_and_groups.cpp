/*
 * Two list screens over a StudentList: one to edit the enrolment condition and remark of each
 * student, the other to assign groups and print the list. Both open in order of number, put the
 * current student's surname in the search box, and hand the list back when the form closes. The
 * class filter and the order buttons act on the one list that the grid shows, so whatever is
 * edited or printed is what those controls left there.
 */
#include "enrolment/screens/conditions_and_groups.h"

#include "core/rules/class_lists.h"
#include "core/rules/tables/students.h"
#include "core/screens/printing.h"
#include "core/screens/school_controls.h"
#include "students/screens/student_list.h"

namespace tavorin {

using namespace estno;

void condicional(Run& run)
{
    StudentList students{run, {num_mat}};
    QString ap_aux = students.current()[apellid];
    Form form{run.ui, "condicional", "Condiciones de Matriculas"};
    form.onClose([&] { students.handBack(); });

    // The handler names the grid within its own initialiser; that works because it captures by
    // reference and runs only once the form is shown, when the grid exists.
    const Grid list =
        students.grid({column("Ext", cod_ext),
                       column("Num_Mat", num_mat).onEnter([&](const Record&) { list.focus(mat_condic); }),
                       fullNameColumn("Apellidos - Nombres"), column(curso), column(estno::espec),
                       column(paral), column(matri), column("Condición SI", mat_condic).editable(),
                       column("Observación", observa1).editable()});
    // The order is captured by copy since the argument is a temporary that is gone by the time the
    // button is pressed; the list outlives the form and can be held by reference.
    const auto by = [&](const Order& order) { return [&students, order] { students.orderBy(order); }; };
    const auto filter = [&] {
        showClass(run.ui, students.view(), students.chosen.cu_aux, students.chosen.pa_aux,
                  {paral, apellid, nombres});
    };

    form.show(Column{
        list,
        Row{"Ordenar:", button("Curso", by({curso, paral, apellid, nombres})),
            button("Num_mat", by({num_mat})), button("Apellido", by(byName())),
            button("Quitar filtro", by({num_mat})), stretch,
            classFilter(students.chosen.cu_aux, students.chosen.pa_aux, filter, "Curso :", "Paralelo :")},
        Row{surnameSearch("Apellido:", ap_aux, list, {{"→", by(byName())}}), stretch, closeButton()}});
}

void grupos(Run& run)
{
    StudentList students{run, {num_mat}};
    QString ap_aux = students.current()[apellid];
    Form form{run.ui, "grupos", "Distrubución de Grupos"};
    form.onClose([&] { students.handBack(); });

    const Grid list = students.grid(
        {column("Ext", cod_ext), column("Num_Mat", num_mat), fullNameColumn("Apellidos - Nombres"),
         column(curso), column(estno::espec), column(paral), column("Reti", reti), column("GRUPO", grupo)});
    const auto filter = [&] {
        if (!showClass(run.ui, students.view(), students.chosen.cu_aux, students.chosen.pa_aux,
                       classOrder(run.settings)))
            students.filterBy({}); // The class may be at another campus.
        list.focus();
    };
    // The print job is made on demand, so it takes the view as it stands at that moment, not as it
    // was when the form opened.
    const auto report = [&] { return Print{run, "alumnos", students.view()}.messageTimeout(10s); };

    // The group column is not declared editable, unlike the last two in condicional(); only the
    // button unlocks it, and then moves the focus there.
    form.show(Column{
        list,
        Row{classFilter(students.chosen.cu_aux, students.chosen.pa_aux, filter),
            button("Reset", [&] { students.orderByCode(); }), stretch,
            surnameSearch("Apellido:", ap_aux, list, {{"busca", [&] { students.orderBy(byName()); }}})},
        students.campusFilter([&] { list.focus(); }),
        Row{brandPicture(run), stretch,
            button("Modif. Grupo", [&] { list.unlock(grupo).focus(grupo); }).primary(),
            printButtons(report, " Imprimir"), closeButton(" Salir")}});
}

} // namespace tavorin
