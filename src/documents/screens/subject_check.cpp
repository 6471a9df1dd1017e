/*
 * Shows the subject records of one student in a grid, lets the user work out the averages and
 * opens the behaviour letters for editing. certif_ver holds the view, the totals and the editing
 * flag as locals, and the controls reach them by reference: a button changes the state, and the
 * grid or the total boxes read it when they next ask. The helpers above it build the columns and
 * the lines around the grid.
 */
#include "documents/screens/subject_check.h"

#include "core/rules/tables/grade_records.h"
#include "documents/rules/subject_totals.h"
#include "grades/calculations/screens/calculation_form.h"
#include "platform/forms/look.h"

namespace tavorin {

namespace {

GridColumn gradeColumn(const QString& heading, const GradeField& field)
{
    return column(heading, field).blankZero();
}

// The order is the quimestre grade, its partials, the exam, the behaviour letter and the behaviour
// of each partial. For the first quimestre the headings thus run "Quim 1er", the P columns, "Ex",
// "Com 1er" and the P columns again. The editing condition reaches the letter columns alone.
GridColumns quimestreColumns(Quimestre quimestre, const Predicate& editing)
{
    const QString ordinal = quimestre == Quimestre::First ? "1er" : "2do";
    const auto partialHeading = [](Period period) { return QString{"P%1"}.arg(period.partial); };
    const auto letterColumn = [&](const QString& heading, const TextField& field) {
        return column(heading, field).mask("X").editableIf(editing);
    };

    GridColumns columns{gradeColumn("Quim " + ordinal, mates::quimestreGrade(quimestre))};
    for (const Period period : partialsOf(quimestre))
        columns.push_back(gradeColumn(partialHeading(period), mates::partial(period)));
    columns.push_back(gradeColumn("Ex", mates::exam(quimestre)));
    columns.push_back(letterColumn("Com " + ordinal, mates::behaviour(quimestre)));
    for (const Period period : partialsOf(quimestre))
        columns.push_back(letterColumn(partialHeading(period), mates::behaviour(period)));
    return columns;
}

// Both quimestres give the same "P" and "Ex" headings, so each column goes under the caption of
// its quimestre to tell them apart.
GridColumns subjectColumns(const Predicate& editing)
{
    using namespace mates;
    GridColumns columns{column("Codigo", cod_mat).width(8), column("Asignatura", nom_mat).width(23)};
    for (const Quimestre quimestre : quimestres)
        for (const GridColumn& each : quimestreColumns(quimestre, editing))
            columns.push_back(each.under(quimestreCaption(quimestre)));
    columns.insert(columns.end(), {gradeColumn("Prom nota", pro_not), column("Recu pera", recupera),
                                   gradeColumn("Suple", suple), gradeColumn("Reme dial", remedial),
                                   gradeColumn("Gracia", gracia), gradeColumn("Prom Defin", pro_def),
                                   column("Faltas", f_tot).blankZero()});
    return columns;
}

Item studentLine(const Record& student)
{
    const auto shown = [&](const QString& caption, const TextField& field) {
        return box(caption, {student, field}).readOnly();
    };
    return Row{shown("", estno::nombres),        shown("", estno::apellid),
               shown("Código:", estno::num_mat), shown("Curso:", estno::curso),
               shown("Paralelo:", estno::paral), stretch};
}

// The caller's optional is captured by reference, so it must outlive the controls, while the
// function pointer is copied because it is a parameter of the inner call. The boxes stay empty
// until the first calculation and then show two decimals.
Item totalsLine(const std::optional<StudentAverages>& totals)
{
    const auto total = [&](const QString& caption, Grade (*of)(const StudentAverages&)) {
        return readOut(
            caption, [&totals, of] { return totals ? of(*totals).decimal().toString(2) : QString{}; }, 5);
    };
    return Row{stretch,
               total("Promedio 1Q:", [](const StudentAverages& all) { return all.quimestres.first; }),
               total("Promedio 2Q:", [](const StudentAverages& all) { return all.quimestres.second; }),
               total("Promedio anual:", [](const StudentAverages& all) { return all.quimestres.mean(); }),
               total("Promedio definitivo:", [](const StudentAverages& all) { return all.definitive; })};
}

} // namespace

void certif_ver(Run& run, const Record& student)
{
    View subjects = run.select(tables::G_MATES, mates::num_mat == student[estno::num_mat], {mates::cod_mat});
    // The controls below keep references to these two, so they are declared before the form and
    // must live as long as it does.
    std::optional<StudentAverages> totals;
    bool editing = false;

    const Grid list = grid(subjects, subjectColumns([&] { return editing; }))
                          .compact()
                          .visibleRows(18)
                          .rowColour([](const Record& subject) {
                              return QColor{isAtRisk(subject) ? colours::red : Qt::black};
                          });
    // The view is refreshed first, so that the calculation starts from the current records. When
    // no average comes back, totals still receives an empty StudentAverages, so figures of an
    // earlier calculation don't stay on screen beside the message.
    const auto calculateTotals = [&] {
        subjects.refresh();
        const std::optional averages = recalculateSubjects(subjects);
        totals = averages.value_or(StudentAverages{});
        if (!averages)
            reportNoAverage(run.ui, student[estno::num_mat]);
    };
    // The flag goes up before the focus moves, as the letter columns are editable only while it is
    // true. It stays up until the screen closes.
    const auto editLetters = [&] {
        editing = true;
        list.focus(mates::behaviour(Quimestre::First));
    };

    Form form{run.ui, "certif_ver", "Chequeo de todas las Asignaturas"};
    form.show(Column{studentLine(student), list, totalsLine(totals),
                     Row{button("Calcular Totales", calculateTotals),
                         button("Modificar Comportamiento", editLetters), stretch, closeButton()}});
}

} // namespace tavorin
