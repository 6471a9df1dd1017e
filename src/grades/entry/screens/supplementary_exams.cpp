/*
 * Runs the four exams after the year with one launcher and one grid, which differ only in a row of
 * a table. Each public function passes its exam to examLauncher, which finds the row and opens the
 * shared grade launcher with its names and courses. When a class and subject are chosen, examGrid
 * builds the columns, the heading and the buttons from the same row. Which students may be given a
 * mark, and what a mark leads to, is left to the rules called from the cells.
 */
#include "grades/entry/screens/supplementary_exams.h"

#include "core/rules/course.h"
#include "core/rules/procedures.h"
#include "core/rules/tables/grade_records.h"
#include "core/screens/help.h"
#include "core/screens/school_controls.h"
#include "grades/entry/rules/marks.h"
#include "grades/entry/rules/supplementary_exams.h"
#include "grades/entry/screens/grade_launcher.h"
#include "platform/forms/look.h"

namespace tavorin {

namespace {

using namespace mates;
using enum SupplementaryExam;

// F1 in the launchers and their grids.
constexpr auto helpTopic = "notas";

constexpr auto failedHint = "Solo para asignaturas que no alcanzarón el Promedio de Nota 7";

struct ExamScreen {
    SupplementaryExam exam;
    QString launcher;
    QString launcherCaption;
    QStringList courses;
    QString grid;
    QString gridCaption;
    QString heading; // with the hint under it; none in the gracia grid
    QString hint;
    QString markHeading;
    // Marks of exams already taken, shown before the column that is typed; the pointers are
    // followed without a check, so none may be null.
    std::vector<std::pair<QString, const GradeField*>> earlier;
    QString layout;
};

const std::array<ExamScreen, 4>& examScreens()
{
    const QStringList all = coursesBetween("P2", "D3");
    const QStringList upper = coursesBetween("B1", "D3");
    // The rows must stand in the order of the SupplementaryExam values, because examLauncher uses
    // the value as the index. The table is built at the first call and then kept, so the course
    // lists stay as they were at that time, and references to a row remain good for the callbacks.
    static const std::array<ExamScreen, 4> screens{{
        {Recuperacion,
         "recupera",
         "EXAMEN DE RECUPERACIÓN",
         all,
         "recuperacion",
         "Examen de Recuperación",
         "Examen de Recuperación",
         "Solo para asignaturas aprobadas, es decir Promedio de Nota => 7",
         "Recupe ración",
         {},
         "recupera"},
        {Supletorio,
         "suple",
         "EXAMEN SUPLETORIO",
         all,
         "supletorio",
         "Examen Supletorio",
         "Examen Supletorio",
         failedHint,
         "Suplet. /10",
         {},
         "supleto"},
        {Remedial,
         "remedi",
         "EXAMEN REMEDIAL",
         all,
         "remedial",
         "Examen Remedial",
         "Examen Remedial",
         failedHint,
         "Reme dial",
         {{"Suple torio", &mates::suple}},
         "remedial"},
        {Gracia,
         "gracia",
         "EXAMEN DE GRACIA",
         upper,
         "gracia1",
         "Examen Gracia",
         "",
         "",
         "Gracia",
         {{"Suple torio", &mates::suple}, {"Reme dial", &mates::remedial}},
         "gracia1"},
    }};
    return screens;
}

void examGrid(ClassGrades& chosen, const ExamScreen& screen)
{
    Run& run = chosen.run;
    View& records = chosen.records;
    const GradeField& mark = markOf(screen.exam);
    // Set again each time a mark cell is entered: true if its stored mark had to be cleared, false
    // if it was within the maximum. The notice therefore goes away when the user enters a cell
    // with an acceptable mark.
    bool outOfRange = false;

    GridColumns columns{column("Num_mat", num_mat),           column("Apellidos", apellid).width(24),
                        column("Nombres", nombres).width(24), shownMark("1er. Quim.", nota1),
                        shownMark("2do. Quim.", nota2),       shownMark("Prom. Nota", pro_not)};
    for (const auto& [heading, field] : screen.earlier)
        columns.push_back(shownMark(heading, *field));
    // A stored mark above the maximum is shown for what it is, and cleared as soon as it is entered.
    columns.push_back(
        markColumn(screen.markHeading, mark, [&chosen, &screen](const Record& record, bool) {
            leaveMark(screen.exam, record, chosen.puntos);
        }).typedOnlyWhere([&screen](const Record& record) {
              return takesMark(screen.exam, record);
          }).onEnter([&](const Record& record) {
            outOfRange = clearAboveMaximum(record, mark, chosen.puntos);
        }));
    columns.push_back(shownMark("Prom. Defin.", pro_def).width(7));
    // The shade and the permission to type are separate tests: isCandidate colours the row and
    // takesMark opens the cell. A change to one rule does not carry over to the other.
    const Grid marks = grid(records, columns)
                           .rowShade([&screen](const Record& record) {
                               return isCandidate(screen.exam, record) ? colours::grey : QColor{};
                           })
                           .editableCellsOnly()
                           .visibleRows(18);

    const QString course = niv_(run.settings, chosen.student[curso]).trimmed();
    // With no records there is no first row to give the parallel, so the launcher's choice is
    // shown.
    const QString parallel = records.at(0) ? records.at(0)[paral] : chosen.pa_aux;
    Items heading{readOut("", chosen.cm_aux, 8).named("cm_aux"),
                  readOut("", chosen.subject[mater::nom_mat], 34).named("nom_mat"),
                  readOut("", course + " paralelo " + parallel, 50).named("titulo")};
    Items lines{Row{heading}};
    // An exam without a heading gets no row for it, and its hint is not shown either; this is the
    // case for Gracia.
    if (!screen.heading.isEmpty())
        lines.push_back(Row{label(screen.heading).heading(), label(screen.hint).note(), stretch});
    lines.push_back(marks);

    // Only the whole part of the maximum is named, padded to two characters: 10 stays "10" and 9
    // gets a space in front.
    const QString notice =
        "Nota fuera de rango, puntaje máximo " + QString::number(chosen.puntos.whole()).rightJustified(2);
    Items buttons{brandPicture(run), label(notice).alert().shownIf([&] { return outOfRange; }), stretch};
    // The grid lists the whole class for each exam, but the printed sheet for Gracia takes only
    // the rows in the Candidate state. For the other three the empty condition is passed.
    const Condition printed =
        screen.exam == Gracia ? Condition{gracia_n == GraciaState::Candidate} : Condition{};
    for (const Item& print : sheetButtons(chosen, screen.layout, marks, printed))
        buttons.push_back(print);
    buttons.push_back(closeButton());
    lines.push_back(Row{buttons});

    Form form{run.ui, screen.grid, screen.gridCaption};
    form.onKey(Qt::Key_F1, [&run] { showHelpTopic(run, helpTopic); });
    form.show(Column{lines});
}

void examLauncher(Run& run, SupplementaryExam exam)
{
    // The row lives in a static table, so the `open` callback may hold a reference to it after
    // this function has returned.
    const ExamScreen& screen = examScreens()[static_cast<std::size_t>(exam)];
    gradeLauncher(run, {.name = screen.launcher,
                        .caption = screen.launcherCaption,
                        .courses = screen.courses,
                        .teacher = false,
                        .picture = "kelvaro3.jpg",
                        .helpTopic = helpTopic,
                        .open = [&screen](ClassGrades& chosen, Period) {
                            // These exams belong to the year as a whole, so the period that the
                            // launcher passes is ignored. The first record speaks for the class:
                            // if its state is NotCalculated, the user gets a message for whichever
                            // exam was chosen. It does not stop him, and the grid opens
                            // afterwards.
                            chosen.records.goToRow(0);
                            if (chosen.records.at(0)[suple_n] == SupplementaryState::NotCalculated)
                                chosen.run.ui.prompt(
                                    {.text = "Debe ejecutar el proceso de Calculo para Supletorio\n"
                                             "antes de realizar esta operación",
                                     .timeout = 6s});
                            examGrid(chosen, screen);
                        }});
}

} // namespace

void recupera(Run& run)
{
    examLauncher(run, Recuperacion);
}

void suple(Run& run)
{
    examLauncher(run, Supletorio);
}

void remedi(Run& run)
{
    examLauncher(run, Remedial);
}

void gracia(Run& run)
{
    examLauncher(run, Gracia);
}

} // namespace tavorin
