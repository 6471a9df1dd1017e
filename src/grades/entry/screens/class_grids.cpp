/*
 * Builds the grids in which a class's partial, exam and average marks for one subject are worked
 * on, and the two launchers that open them. A launcher hands its open callback a ClassGrades and a
 * period; the callback picks the grid, which puts its columns over grades.records and shows them
 * in a form. Marks are handled by the columns' own callbacks, while two buttons of the partial
 * grid recalculate over the whole list. The forms read local flags and records by reference, so
 * those must live until show returns.
 */
#include "grades/entry/screens/class_grids.h"

#include "core/rules/course.h"
#include "core/rules/institution.h"
#include "core/rules/tables/grade_records.h"
#include "core/screens/period_choice.h"
#include "core/screens/printing.h"
#include "core/screens/school_controls.h"
#include "grades/entry/rules/marks.h"
#include "grades/entry/rules/partial_entry.h"
#include "grades/entry/screens/entry_columns.h"
#include "grades/entry/screens/grade_launcher.h"
#include "platform/forms/batch.h"

namespace tavorin {

namespace {

QString digits(Period period) // "11" to "23"
{
    return QString::number(numberOf(period.quimestre)) + QString::number(period.partial);
}

// The first seven characters of the criterion's name, each word with a capital.
QString criterionHeading(const Settings& settings, int number)
{
    // The name is cut to seven characters before it is split, so "ASEO Y ORDEN" becomes "ASEO Y "
    // and then the words "aseo", "y" and an empty one. The empty word has no first letter to
    // raise, hence the test in the loop. Criteria are numbered from 1 and the settings list from
    // 0.
    QStringList words = settings[it::criterionNames[number - 1]].left(7).toLower().split(u' ');
    for (QString& word : words)
        if (!word.isEmpty())
            word[0] = word[0].toUpper();
    return words.join(u' ');
}

} // namespace

void notaPartial(ClassGrades& grades, Period period)
{
    Run& run = grades.run;
    View& records = grades.records;
    const bool criteria = run.settings.isYes(it::comp);
    const bool absences = run.settings[it::falta] != u"NO";
    // The behaviour columns get its address and the label under the grid reads it, which is how
    // the explanation of the letters comes and goes without the form being rebuilt.
    bool legend = false;

    GridColumns columns{fullNameColumn("Apellidos / Nombres")};
    for (const GridColumn& component :
         componentColumns(records, period, grades.puntos, ThreeComponents::ByFirstRow))
        columns.push_back(component);
    // The three criteria columns are built even when it::comp is off; shown decides whether they
    // appear, so the order of the columns after them does not depend on the setting.
    for (int number = 1; number <= 3; ++number)
        columns.push_back(
            behaviourColumn(criterionHeading(run.settings, number), mates::criterion(period, number), &legend)
                .shown(criteria));
    columns.push_back(behaviourColumn("Com porta.", mates::behaviour(period), &legend));
    columns.push_back(countColumn("Falta Injus", mates::unjustified(period)).shown(absences));
    columns.push_back(countColumn("Falta Just", mates::justified(period)).shown(absences));
    // The lock on the third and fourth components was settled above by the first row, whereas the
    // clearing added here goes by the row that the user moves onto.
    const Grid marks = followingComponentCount(grid(records, columns), period)
                           .rowColour(redWhileFailing(mates::partial(period)))
                           .visibleRows(18);

    Form form{run.ui, "nota" + digits(period), partialCaption(period)};
    // Declining the question still sends the grid back to its first row, with the focus in it.
    const auto letters = [&] {
        if (run.ui.ask("Seguro de Calcular Comportamiento ?"))
            calculateBehaviourLetters(records, period);
        records.goToRow(0);
        marks.focus();
    };
    // No question is asked first. The work covers the grades of the whole quimestre, not just this
    // partial, and the form closes once runBatch returns.
    const auto quimestreGrades = [&] {
        runBatch(run.ui, {.work = [&](Progress& progress) {
                     recalculateQuimestreGrades(records, period.quimestre, progress);
                 }});
        form.close();
    };
    // The first partial of the first quimestre prints with nota11 when the criteria are in use and
    // with nota11c when they are not. The form itself is named nota11 in both cases.
    const QString layout = "nota" + digits(period) + (criteria ? "" : "c");
    Items buttons{button("Calcular", letters).enabled(criteria),
                  label("Comportamiento redondeado al inmediato superior al promediar los 3 parametros")
                      .note()
                      .wrapped(34)
                      .enabled(criteria),
                  button("Calcular y Salir", quimestreGrades), label("Si ingreso Notas atrasadas ?").note(),
                  stretch};
    for (const Item& print : sheetButtons(grades, layout, marks))
        buttons.push_back(print);
    buttons.push_back(closeButton());
    form.show(Column{classHeading(grades), marks.focus(),
                     label(behaviourLegend).note().shownIf([&] { return legend; }), Row{buttons}});
}

void notaExam(ClassGrades& grades, Quimestre quimestre)
{
    Run& run = grades.run;
    const GradeField& exam = mates::exam(quimestre);
    bool outOfRange = false;
    // A mark that came from elsewhere above the maximum is shown for what it is, and cleared at once.
    const auto checkStored = [&](const Record& record) {
        // Assigned at each entry rather than only raised, so the notice below follows the exam
        // cell that was entered last.
        outOfRange = clearAboveMaximum(record, exam, grades.puntos);
    };

    GridColumns columns{column("Num_mat", mates::num_mat), column("Apellidos", mates::apellid).width(24),
                        column("Nombres", mates::nombres).width(24)};
    for (const GridColumn& column : examColumns(quimestre, grades.puntos, checkStored))
        columns.push_back(column);
    const Grid marks = grid(grades.records, columns)
                           .rowColour(redWhileFailing(mates::quimestreGrade(quimestre)))
                           .visibleRows(18);

    const QString q = QString::number(numberOf(quimestre));
    Form form{run.ui, "nota_e" + q, "Notas de Examen " + quimestreCaption(quimestre)};
    // The maximum is padded to two places: 10 stays as it is and 7 gets a space before it.
    const QString notice =
        "Nota fuera de rango, puntaje máximo " + QString::number(grades.puntos.whole()).rightJustified(2);
    Items buttons{label(notice).alert().shownIf([&] { return outOfRange; }), stretch};
    for (const Item& print : sheetButtons(grades, "nota" + q + "e", marks))
        buttons.push_back(print);
    buttons.push_back(closeButton());
    form.show(Column{classHeading(grades), marks.focus(), Row{buttons}});
}

// Sets the three partials, the exam, the quimestre grade and the behaviour letters of one
// quimestre side by side. Unlike the other two grids it offers no printing. Each partial is held
// to the maximum by its own cappedMark column, and the quimestre grade is for reading only.
void notaAverages(ClassGrades& grades, Quimestre quimestre)
{
    Run& run = grades.run;
    const bool first = quimestre == Quimestre::First;
    const Grade maximum = grades.puntos;

    GridColumns columns{column("Num_mat", mates::num_mat), column("Apellidos", mates::apellid).width(22),
                        column("Nombres", mates::nombres).width(22)};
    for (const Period period : partialsOf(quimestre))
        columns.push_back(cappedMark(periodOrdinal(period.partial), mates::partial(period), maximum)
                              .under(first ? "Nota Parcial" : "Parcial"));
    const QString quimestreBand = first ? "1er. Quim." : "2do. Quim.";
    // The callback copies quimestre and maximum because the column keeps it after this statement
    // has ended.
    columns.push_back(
        markColumn("Exam", mates::exam(quimestre), [quimestre, maximum](const Record& record, bool) {
            takeExam(record, quimestre, maximum);
        }).under(quimestreBand));
    columns.push_back(shownMark("Prom.", mates::quimestreGrade(quimestre)).under(quimestreBand));
    for (const Period period : partialsOf(quimestre))
        columns.push_back(
            behaviourColumn(periodOrdinal(period.partial), mates::behaviour(period)).under("Comportamiento"));
    columns.push_back(behaviourColumn("Quim.", mates::behaviour(quimestre)).under("Comportamiento"));

    const Grid marks = grid(grades.records, columns)
                           .rowColour(redWhileFailing(mates::quimestreGrade(quimestre)))
                           .visibleRows(18);
    Form form{run.ui, first ? "nota_p1" : "nota_p2", "Promedios de Notas - " + quimestreCaption(quimestre)};
    form.show(Column{classHeading(grades, false), marks.focus(), Row{stretch, closeButton()}});
}

void nota(Run& run)
{
    const auto periods = [](Period& chosen) { return Row{periodButtons(chosen), stretch}; };
    // notaPartial builds its form name and fields from the partial number, so an exam period has
    // to be turned aside before it.
    const auto open = [](ClassGrades& grades, Period period) {
        if (period.isExam())
            return notaExam(grades, period.quimestre);
        notaPartial(grades, period);
    };
    gradeLauncher(run, {.name = "nota",
                        .caption = "NOTAS PARCIALES",
                        .courses = coursesBetween("P2", "D3"),
                        .periods = periods,
                        .open = open});
}

void nota_prom(Run& run)
{
    // The buttons set only the quimestre of the period and open passes on nothing else, so the
    // partial number has no effect on this launcher.
    const auto periods = [](Period& chosen) { return Row{quimestreButtons(chosen.quimestre), stretch}; };
    const auto open = [](ClassGrades& grades, Period period) { notaAverages(grades, period.quimestre); };
    // AttendingByName replaces the default listing, which would follow the settings.
    gradeLauncher(run, {.name = "nota_prom",
                        .caption = "INGRESO DE PROMEDIOS DEL PARCIAL",
                        .courses = coursesBetween("P2", "D3"),
                        .listing = Listing::AttendingByName,
                        .periods = periods,
                        .open = open});
}

} // namespace tavorin
