/*
 * Picks one student from a list and opens a grid of his subjects for a partial or an exam.
 * StudentPicker keeps the list, its filters and the chosen period; its enterGrades checks the
 * access, selects the student's grade records and passes them on in a StudentGrades. The partial's
 * grid recalculates the quimestre grades when it closes, while the exam's grid gets its columns
 * from examColumns. The picker hands its class back to the run's context only as it closes itself.
 */
#include "grades/entry/screens/student_grids.h"

#include "core/rules/accounts.h"
#include "core/rules/class_lists.h"
#include "core/rules/procedures.h"
#include "core/rules/student.h"
#include "core/rules/tables/grade_records.h"
#include "core/screens/period_choice.h"
#include "core/screens/school_controls.h"
#include "grades/entry/rules/marks.h"
#include "grades/entry/rules/partial_entry.h"
#include "grades/entry/screens/entry_columns.h"

namespace tavorin {

namespace {

// One student's subjects for one period, and what the grid of that period shows above them.
struct StudentGrades {
    // The references point to local variables of enterGrades, so a StudentGrades is good only
    // while that call runs, and the grid has to be closed before it returns.
    Run& run;
    const Record& student; // of G_ESTNO; no record when none was current
    View& subjects;        // his grade records, composite parents aside, by subject code
    Grade puntos;
};

Item studentHeading(const StudentGrades& grades)
{
    // The name, the number and the parallel come from the first grade record, but the course comes
    // from the student's own record. Without grade records the name and the class line stay blank,
    // and the course is not looked up.
    const Record first = grades.subjects.at(0);
    const QString course =
        first ? niv_(grades.run.settings, grades.student[estno::curso]).trimmed() : QString{};
    const QString parallel = first ? course + " paralelo " + first[mates::paral] : QString{};
    return Column{Row{readOut("", first[mates::num_mat], 10).named("num_mat"),
                      readOut("", first ? fullName(first) : QString{}, 46).named("nombre"), stretch},
                  label(parallel).heading()};
}

GridColumns subjectColumns()
{
    return {column("Cod_mat", mates::cod_mat), column("Asignatura", mates::nom_mat).width(28)};
}

void partialOfStudent(StudentGrades& grades, Period period, const QString& name)
{
    // The behaviour column sets this through the pointer and the note under the grid reads it, so
    // both work on this one variable while the form is shown.
    bool legend = false;
    GridColumns columns = subjectColumns();
    for (const GridColumn& component :
         componentColumns(grades.subjects, period, grades.puntos, ThreeComponents::ByEachRow))
        columns.push_back(component);
    columns.push_back(behaviourColumn("Comp.", mates::behaviour(period), &legend));
    columns.push_back(countColumn("Falta Injus.", mates::unjustified(period)));
    columns.push_back(countColumn("Falta Justi.", mates::justified(period)));
    // A row turns red by the grade of this partial; in the exam's grid it is the quimestre's grade
    // that decides.
    const Grid marks = followingComponentCount(grid(grades.subjects, columns), period)
                           .rowColour(redWhileFailing(mates::partial(period)))
                           .visibleRows(16);

    Form form{grades.run.ui, name, partialCaption(period)};
    // However the grid is closed, since partials are often entered after the exam.
    form.onClose([&] {
        // Goes through all the subjects of the view, typed over or not, and names only the
        // quimestre of this period.
        for (const Record& subject : grades.subjects)
            recalculateQuimestreGrade(subject, period.quimestre);
    });
    form.show(Column{studentHeading(grades), marks,
                     label(behaviourLegend).note().shownIf([&] { return legend; }),
                     Row{stretch, closeButton()}});
}

void examOfStudent(StudentGrades& grades, Quimestre quimestre, const QString& name)
{
    const GradeField& exam = mates::exam(quimestre);
    const Grade maximum = grades.puntos;
    GridColumns columns = subjectColumns();
    // Relies on subjectColumns putting the code first: the same field is shown under a heading
    // spelt differently, in the same place.
    columns.front() = column("Cod_Mat", mates::cod_mat);
    // The callback puts a mark above the maximum back to 0, so with a maximum of 10 a 12 is not
    // kept. Inside the loop `column` is the variable and hides the function of that name.
    for (const GridColumn& column : examColumns(
             quimestre, maximum, [&exam, maximum](const Record& r) { clearAboveMaximum(r, exam, maximum); }))
        columns.push_back(column);
    const Grid marks = grid(grades.subjects, columns)
                           .rowColour(redWhileFailing(mates::quimestreGrade(quimestre)))
                           .visibleRows(16);
    Form form{grades.run.ui, name, partialCaption(Period::exam(quimestre))};
    form.show(Column{studentHeading(grades), marks, Row{stretch, closeButton()}});
}

class StudentPicker {
public:
    explicit StudentPicker(Run& run) : run_{run}
    {
        // The class boxes and the surname box start from the student who is current in the list,
        // with at most 20 characters of the surname.
        const Record first = students_.current();
        chosen_.cu_aux = first[estno::curso];
        chosen_.pa_aux = first[estno::paral];
        ap_aux_ = first[estno::apellid].left(20);
        const Campus campus = Campus::from(run.open(tables::G_EXTEN).first());
        ex_aux_ = campus.cod_ext;
    }

    void show()
    {
        const DropDown campuses =
            campusList(run_, "Extensión:", {ex_aux_, extensiones::cod_ext}).onPick([this](const ListRow&) {
                among_ = estno::cod_ext == ex_aux_;
                students_.setCondition(among_);
            });
        const Items filter{classFilter(chosen_.cu_aux, chosen_.pa_aux, [this] { showClass(); }),
                           button("Reset", [this] { reset(); })};
        // Goes back to the standing condition and sorts by name, which drops a class filter, so
        // that a surname is not looked for in one class alone.
        const SearchButton search{"busca", [this] {
                                      students_.setCondition(among_);
                                      students_.setOrder(byName());
                                  }};
        form_.onClose([this] { run_.context = chosen_; });
        form_.show(Column{
            list_,
            Row{Column{Row{filter},
                       Row{surnameSearch("Apellido:", ap_aux_, list_, {search}),
                           button("Reset", [this] { reset(); })},
                       withCampusName(run_, campuses)},
                stretch,
                periodButtons(period_,
                              {.partial = [](int partial) { return "Parcial " + QString::number(partial); },
                               .fourth = "Exámen"})},
            Row{stretch, button("Ingresar Notas", [this] { enterGrades(); }).primary(), closeButton()}});
    }

private:
    void showClass()
    {
        // Qualified because the member of the same name hides the free function. If that reports
        // that it could not show the class, the list goes back to the standing condition first and
        // only then moves its row.
        if (tavorin::showClass(run_.ui, students_, chosen_.cu_aux, chosen_.pa_aux, byName(), among_))
            return;
        reset();
        students_.goToRow(-1);
    }

    void reset()
    {
        // Both "Reset" buttons and a class that could not be shown end here. The order becomes the
        // enrolment number, not the class and name order in which the list opened.
        students_.setCondition(among_);
        students_.setOrder({estno::num_mat});
    }

    void enterGrades()
    {
        const Record student = students_.current();
        if (student) {
            // Asked for the student's own course, parallel and campus, not for the class in the
            // filter, which may differ from the row that is current. A refusal shows its message
            // and opens no grid.
            const GradeAccess access =
                gradeEntryAccess(run_, student[estno::curso], student[estno::paral], student[estno::cod_ext]);
            if (!access)
                return run_.ui.stop(access.message);
        }
        // Without a student the grid opens empty.
        const Condition his = student ? mates::num_mat == student[estno::num_mat]
                                      : Condition{[](const Record&) { return false; }};
        // Without a student the condition is false for each record, so the view is empty, but the
        // form still opens.
        View subjects =
            run_.select(tables::G_MATES, his && mates::subg != SubjectGroup::Composite, {mates::cod_mat});
        StudentGrades grades{run_, student, subjects, puntos_};
        const Period period = period_;
        // The number is the period's place in partialsAndExams counted from 1: the first entry
        // gives "nota_al1", the second "nota_al2". Reordering that list would rename the forms.
        const QString name =
            "nota_al"
            + QString::number(std::ranges::find(partialsAndExams, period) - partialsAndExams.begin() + 1);
        if (period.isExam())
            examOfStudent(grades, period.quimestre, name);
        else
            partialOfStudent(grades, period, name);
        list_.focus();
    }

    // Members are initialised in the order of declaration, and later ones use earlier ones: `run_`
    // and `among_` must stand before `students_`, and `students_` before `list_`.
    Run& run_;
    // Read once as the screen is made, and used for each grid opened from it.
    Grade puntos_ = maximumMark(run_.settings);
    Condition among_ = enrolled();
    View students_ =
        run_.select(tables::G_ESTNO, among_, {estno::curso, estno::paral, estno::apellid, estno::nombres});
    Context chosen_ = run_.context; // handed back as the screen closes
    QString ap_aux_;
    QString ex_aux_;
    Period period_ = allPartials[0];
    Grid list_ = grid(students_, {column("Ext", estno::cod_ext), column("Num_Mat", estno::num_mat),
                                  fullNameColumn("Apellidos - Nombres"), column("curso", estno::curso),
                                  column("espec", estno::espec), column("paral", estno::paral)})
                     .visibleRows(14);
    Form form_{run_.ui, "nota_al", "Ingresar Notas por Alumno"};
};

} // namespace

void nota_al(Run& run)
{
    StudentPicker{run}.show();
}

} // namespace tavorin
