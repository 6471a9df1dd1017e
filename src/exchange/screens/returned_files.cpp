#include "exchange/screens/returned_files.h"

#include "core/rules/procedures.h"
#include "core/rules/tables/all.h"
#include "core/screens/documents.h"
#include "exchange/rules/grade_package.h"
#include "platform/forms/form.h"

namespace tavorin {
namespace {

using namespace mates;

struct ComponentView {
    QString form;    // "nota-ta"
    QString button;  // of the partial viewer
    QString caption; // "Notas TAREAS"
    QString heading; // of the component grade's column
    int component;   // 1 to 4
};

const std::array<ComponentView, 4>& componentViews()
{
    static const std::array<ComponentView, 4> views{{
        {"nota-ta", "Tareas", "Notas TAREAS", "Tareas", 1},
        {"nota-ai", "Act.Individuales", "Notas ACTIVIDADES INDIVIDUALES", "Act. Indiv.", 2},
        {"nota-ag", "Act.Grupales", "Notas ACTIVIDADES GRUPALES", "Act. Grup.", 3},
        {"nota-le", "Lecciones", "Notas LECCIONES", "Lecc.", 4},
    }};
    return views;
}

// On a tall main window a viewer shows more of the class: its grid is so many pixels high, and the
// window grows with it.
bool growsOn(const Run& run)
{
    return run.largo > 40;
}

// A mark below the limit, and entered, is written in `colour`; the rest in the usual ink.
RecordColour failing(const GradeField& grade, Grade limit, QColor colour)
{
    return [&grade, limit, colour](const Record& row) {
        const Grade value = row.fitting(grade).value_or(Grade{}); // one too large for a grade is no mark
        return value.entered() && value < limit ? colour : QColor{};
    };
}

GridColumn recordNumber(const QString& heading)
{
    return column(heading, 4, [](const Record& row) { return Value{row.number()}; });
}

QString courseLine(const Settings& settings, const Record& first)
{
    return niv_(settings, first[curso]).trimmed() + " \"" + first[paral] + '"';
}

// The teacher's fifteen marks of one component beside the grade that the file gives it.
void componentViewer(Run& run, View& rows, const Record& header, Period period, const ComponentView& view)
{
    const Record first = rows.at(0);
    const GradeField& grade = component(period, view.component);
    Form form{run.ui, view.form, view.caption};
    GridColumns columns{
        column("Apellidos, Nombres", 40,
               [](const Record& row) { return Value{row[apellid].trimmed() + ", " + row[nombres]}; }),
        recordNumber("No.")};
    for (int number = 1; number <= historial::singleMarks; ++number)
        columns.push_back(
            column(QString::number(number), historial::singleMark(view.component, number)).blankZero());
    columns.push_back(column(view.heading, grade).blankZero());
    rows.goToRow(0);
    form.show(Column{
        Row{readOut("Cod_mat:", first[cod_mat], 7), readOut("Asignatura:", first[nom_mat], 30), stretch},
        Row{readOut("Curso:", courseLine(run.settings, first), 40).wide(),
            readOut("Especialidad:", header[pro_mat::descrip], 30)},
        grid(rows, columns)
            .compact()
            .pixelsHigh(growsOn(run) ? 550 : 0)
            .rowColour(failing(grade, passMark, QColor{255, 0, 0})),
        Row{stretch, closeButton()}});
}

bool hasSingleMarks(const Table& file, int component)
{
    for (int number = 1; number <= historial::singleMarks; ++number)
        if (!file.hasOfType(historial::singleMark(component, number)))
            return false;
    return true;
}

QString criterionHeading(const Settings& settings, int number)
{
    const QString name = settings[it::criterionNames.at(number - 1)].trimmed().left(7);
    return name.left(1).toUpper() + name.mid(1).toLower();
}

// The returned file of a partial of the first quimestre, as the teacher left it.
void partialViewer(Run& run, const Table& file, const Record& header, Period period)
{
    View rows{file};
    const Record first = rows.at(0);
    const bool five = first.fitting(n_subp) != 3;
    const bool qualitative = first[cuan] == YesNoLetter::Yes;
    const QString title = "Notas 1er. Quimestre  " + periodOrdinal(period.partial) + " Parcial";
    Form form{run.ui, QString{"nota1%1d"}.arg(period.partial), title};

    const bool byComma = period.partial == 1;
    GridColumns columns{
        column(byComma ? "Apellidos, Nombres" : "Apellidos / Nombres", 40, [byComma](const Record& row) {
            return Value{row[apellid].trimmed() + (byComma ? ", " : " ") + row[nombres]};
        })};
    static const std::array componentNames{"Tareas", "Act. Indiv.", "Act. Grup.", "Lecc.", "Evalua"};
    for (int number = 1; number <= 5; ++number)
        columns.push_back(column(componentNames.at(number - 1), component(period, number))
                              .blankZero()
                              .shown(five || (number != 3 && number != 4)));
    columns.push_back(column("Prom.", partial(period)).blankZero());
    if (run.settings.isYes(it::comp))
        for (int number = 1; number <= 3; ++number)
            columns.push_back(column(criterionHeading(run.settings, number), criterion(period, number)));
    columns.push_back(column("Com porta.", behaviour(period)));
    columns.push_back(column("Falta Injus", unjustified(period)).blankZero());
    columns.push_back(column("Falta Just", justified(period)).blankZero());
    columns.push_back(recordNumber(""));
    const RecordColour colour = qualitative ? failing(partial(period), 6_grade, QColor{128, 128, 0})
                                            : failing(partial(period), passMark, QColor{255, 0, 0});
    // The first partial's viewer keeps its size.
    const bool grows = growsOn(run) && period.partial != 1;
    const Grid list = grid(rows, columns).compact().pixelsHigh(grows ? 530 : 0).rowColour(colour);

    Items buttons;
    for (const ComponentView& view : componentViews())
        buttons.push_back(button(view.button, [&run, &rows, &file, header, period, &view, list] {
                              if (!hasSingleMarks(file, view.component)) {
                                  run.ui.prompt(
                                      {.text = "Versión anterior a Nov/2015 del sistema TAVORIN en "
                                               "Secretaría\rno es compatible con la versión Nov/2015 del "
                                               "programa de notas del docente\rno se puede continuar con "
                                               "este proceso"});
                                  return;
                              }
                              componentViewer(run, rows, header, period, view);
                              list.focus();
                          }).shown(five || view.component <= 2));
    buttons.push_back(button(
        "Imprimir", [&] { printReturnedFile(run, gradeProofLayout(run.settings, period), rows, header); }));
    buttons.push_back(stretch);
    buttons.push_back(closeButton());

    const QString classLine = header[pro_mat::descrip].trimmed() + "  " + courseLine(run.settings, first);
    form.show(Column{
        label(title).title(), label("Registro de notas").heading(),
        Row{readOut("Cod_mat:", first[cod_mat], 7), readOut("Asignatura:", first[nom_mat], 30), stretch},
        Row{readOut("Curso:", classLine, 50).wide()}, list,
        label("EX=9-10 MB=8-8.99 B=7-7.99 R=6-6.99").note().shown(qualitative), Row{buttons}});
}

} // namespace

void printReturnedFile(Run& run, const QString& layout, const View& rows, const Record& header,
                       std::chrono::seconds timeout)
{
    const QString code = header[pro_mat::cod_mat];
    const Table campuses = run.open(tables::G_EXTEN);
    const ClassSheet sheet{.context = {code.left(2), header[pro_mat::paral], {}},
                           .cm_aux = code,
                           .nom_ext_au1 = campuses.first(extensiones::cod_ext
                                                         == header[pro_mat::cod_ext])[extensiones::nom_ext]};
    sheet.print(run, layout, rows)
        .related("g_exten", campuses, estno::cod_ext)
        .messageTimeout(timeout)
        .print();
}

void viewReturnedFile(Run& run, const Table& file, const Record& header, Period period)
{
    // Only the partials of the first quimestre have viewers.
    if (period.quimestre != Quimestre::First || period.isExam() || file.recordCount() == 0)
        return;
    partialViewer(run, file, header, period);
}

} // namespace tavorin
