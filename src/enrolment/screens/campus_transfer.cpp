/*
 * Shows one student record read-only and moves the student to another campus picked from a list.
 * The number in the code box is looked up when the focus enters the campus list, and a pick there
 * asks for confirmation and then hands the current record to transferToCampus. Both steps work on
 * the current row of the same view, so the lookup has to come before the pick.
 */
#include "enrolment/screens/campus_transfer.h"

#include "core/rules/tables/students.h"
#include "core/screens/school_controls.h"
#include "enrolment/rules/placement.h"
#include "enrolment/screens/student_search.h"

namespace tavorin {
namespace {

using namespace estno;

class CampusTransfer {
public:
    explicit CampusTransfer(Run& run) : run_{run}
    {
        // The view is ordered by num_mat, so its last row holds the highest number, which the code
        // box then offers.
        students_.goToRow(students_.size() - 1);
        nm_aux_ = students_.empty() ? "2010-0001" : students_[num_mat];
        cod_ext_pase_ = students_[cod_ext];
    }

    void show()
    {
        form_.show(
            Column{codeLine(), studentData(), campusLine(), Row{brandPicture(run_), stretch, closeButton()}});
    }

private:
    Item codeLine()
    {
        code_.onEnter([this] { typing_ = true; }).onLeave([this] { typing_ = false; });
        code_.onKey(Qt::Key_F2, [this] { nm_aux_ = alu_lista(run_, {num_mat}); });
        return Row{code_, label("[F2] Lista estudiantes").note().shownIf([this] { return typing_; })};
    }

    Item studentData()
    {
        const auto shown = [this](const QString& caption, const AnyField& field) {
            return box(caption, {students_, field}).readOnly();
        };
        return Group{
            "",
            Row{shown("Curso:", curso), shown("Paralelo:", paral), shown("Especialidad:", estno::espec)},
            shown("Apellidos:", apellid).wide(),
            shown("Nombres:", nombres).wide(),
            Row{shown("Sexo:", sexo), shown("Veces:", veces), shown("Folio:", folio),
                shown("Matriculado:", matri)},
            Row{shown("Extensión Actual:", cod_ext), shown("Extensión Anterior:", cod_ext_p)}};
    }

    Item campusLine()
    {
        return Row{campusList(run_, "Pase de Extensión:", cod_ext_pase_)
                       .named("cod_ext_pase")
                       .onEnter([this] { lookUp(); })
                       .onPick([this](const ListRow& campus) { transfer(campus.cells.last()); }),
                   readOut(
                       "", [this] { return nom_ext_au1_; }, 30)
                       .wide()
                       .named("nom_ext_au1")};
    }

    void lookUp()
    {
        // A prefix is enough to find a student, but an empty code is refused before the seek.
        if (!nm_aux_.isEmpty() && students_.seekPrefix(nm_aux_))
            return;
        // Leaves the student shown before, so that a pick after a failed lookup does not move him
        // by mistake.
        students_.goToRow(-1);
        form_.refresh();
        run_.ui.stop("No existe matrícula: " + nm_aux_, 2s);
        code_.focus();
    }

    void transfer(const QString& campusName)
    {
        const Record student = students_.current();
        // The tests run from left to right: no question without a student, no transfer without a
        // yes, and the campus name appears only once the transfer has succeeded.
        if (student && run_.ui.ask("Seguro de cambiar de extensión?")
            && transferToCampus(student, cod_ext_pase_))
            nom_ext_au1_ = campusName;
        code_.focus();
    }

    Run& run_;
    View students_ = run_.select(tables::G_ESTNO, {}, {num_mat});
    QString nm_aux_;
    QString cod_ext_pase_;
    QString nom_ext_au1_;
    bool typing_ = true;

    // Stands after nm_aux_, to which it is bound, because members are initialised in the order of
    // their declaration.
    Box code_ = box("Número de Matrícula", {nm_aux_, num_mat}).named("nm_aux");
    Form form_{run_.ui, "ext_pase", "Pase de Extensión"};
};

} // namespace

void ext_pase(Run& run)
{
    CampusTransfer{run}.show();
}

} // namespace tavorin
