#include "students/screens/withdrawals.h"

#include "core/rules/class_lists.h"
#include "core/rules/tables/students.h"
#include "core/screens/printing.h"
#include "core/screens/school_controls.h"
#include "students/rules/student_edits.h"
#include "students/screens/student_list.h"

namespace tavorin {
namespace {

using namespace estno;

void f_retirado_edit(Run& run, const Record& student)
{
    student.reload();
    bool detailsShown = false;
    const auto shown = [&](const QString& caption, const AnyField& field) {
        return box(caption, {student, field}).readOnly();
    };
    const auto detail = [&](const QString& caption, const AnyField& field) {
        return box(caption, {student, field}).shownIf([&] { return detailsShown; });
    };
    const Choice code = Choice{{student, reti}}.onChoose([&] {
        setWithdrawal(student, student[reti], run.today());
        detailsShown = !student.isBlank(reti);
    });
    const Group codes{"Retirado",
                      code.option("[ ] = Asiste Normalmente", ""),
                      code.option("S= Si retirado", "S"),
                      code.option("C= Redirado con carpeta", "C"),
                      code.option("P= Retirado con carpeta y con pase", "P"),
                      code.option("M=Retirado, pase a Matutina", "M"),
                      code.option("V=Retirado, pase a Vespertina", "V"),
                      code.option("N=Retirado, pase a Nocturna", "N")};

    Form form{run.ui, "f_retirado_edit", "Estudiante Retirado"};
    // The code is stored as soon as it is chosen, so the grade records follow on every way out.
    form.onClose([&] { copyWithdrawalToGrades(run.folder, student); });
    form.show(Column{
        Row{shown("Num_mat", num_mat), shown("Curso", curso), shown("Espec", estno::espec),
            shown("Paral", paral)},
        Row{shown("Apellid", apellid), shown("Nombres", nombres)},
        Row{codes, Column{detail("Fecha:", fec_ret), detail("Motivo ?", observa).width(28).wide(), stretch}},
        Row{stretch, button("Grabar", [&] { form.close(); }).primary(), closeButton()}});
}

class Withdrawals {
public:
    explicit Withdrawals(Run& run) : run_{run} {}

    void show()
    {
        const Item legend =
            label("S = Si Retirado      C = Retirado con Carpeta      P = Retirado con Carpeta y con Pase")
                .note();
        form_.onClose([this] { students_.handBack(); });
        form_.show(Column{Row{numberSearch(), stretch, nameSearch()}, list_.focus(), legend, actions()});
    }

private:
    Item numberSearch()
    {
        const auto searchAndList = [this] {
            seekNumber();
            list_.focus();
        };
        return Row{box("Num_mat:", {num_aux_, num_mat}).named("num_aux"),
                   button("buscar", searchAndList).onEnter([this] { seekNumber(); })};
    }

    Item nameSearch()
    {
        return surnameSearch("Apellido:", ap_aux_, list_,
                             {{"buscar", [this] { students_.orderBy(byName(), enrolled()); }}});
    }

    Item actions()
    {
        const auto withdraw = [this] {
            f_retirado_edit(run_, students_.current());
            list_.focus();
        };
        const auto showClass = [this] { students_.showClass({paral, apellid, nombres}); };
        return Row{
            button("Retirar Estudiante", withdraw).primary().needsRow(list_),
            stretch,
            classFilter(students_.chosen.cu_aux, students_.chosen.pa_aux, showClass, "curso:", "paral :"),
            button("Quitar filtro", [this] { students_.orderByCode(); }),
            stretch,
            button("Imprimir", [this] { print(); }),
            button("mod", [this] { report().design(); }),
            closeButton()};
    }

    // In whatever order the list has.
    void seekNumber()
    {
        if (num_aux_.trimmed().isEmpty())
            return;
        const std::vector<Record> listed = students_.view().records();
        for (num_aux_ = num_aux_.trimmed(); !num_aux_.isEmpty(); num_aux_.chop(1)) {
            if (const auto found = std::ranges::find_if(listed, startsWith(num_mat, num_aux_));
                found != listed.end())
                return students_.goTo(*found);
        }
        num_aux_ = "!";
        students_.view().goToRow(0);
    }

    Print report() { return Print{run_, "retirados", students_.view()}.messageTimeout(15s); }

    void print()
    {
        students_.orderBy({curso, paral, apellid, nombres});
        students_.filterBy(!attending());
        if (report().preview())
            students_.reset();
    }

    Run& run_;
    StudentList students_{run_, {num_mat}, enrolled()};
    QString num_aux_ = run_.select(tables::G_ESTNO, {}, {num_mat})[num_mat];
    QString ap_aux_ = students_.current()[apellid].left(20);

    Grid list_ = students_
                     .grid({column("Num_mat", num_mat), fullNameColumn("Apellid"), column("cur", curso),
                            column("esp", estno::espec), column("par", paral), column("sex", sexo),
                            column("Folio", folio), column("Fecha Matricula", fec_mat), column("Reti", reti),
                            column("Fecha Retirado", fec_ret), column("Observa", observa).width(24)})
                     .visibleRows(20);
    Form form_{run_.ui, "f_retirado", "Estudiantes Retirados"};
};

} // namespace

void f_retirado(Run& run)
{
    Withdrawals{run}.show();
}

} // namespace tavorin
