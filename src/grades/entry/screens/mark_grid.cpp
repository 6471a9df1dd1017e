/*
 * Builds the pieces from which a grade grid is put together: columns, row colour, heading and
 * sheet buttons. A capped mark is a mark column whose callback checks the maximum first, and a
 * behaviour column is a letter column that cleans its letter and switches a legend. The heading
 * and the buttons work on a ClassGrades that the caller owns and must keep alive while they are on
 * show.
 */
#include "grades/entry/screens/mark_grid.h"

#include "core/rules/procedures.h"
#include "core/rules/tables/grade_records.h"
#include "core/screens/documents.h"
#include "grades/entry/rules/marks.h"
#include "platform/forms/look.h"

namespace tavorin {

namespace {

constexpr int markCharacters = 6;

} // namespace

GridColumn markColumn(const QString& heading, const GradeField& field, CellLeft left)
{
    return column(heading, field)
        .editable()
        .blankZero()
        .width(markCharacters)
        .onLeaveWithValue(std::move(left));
}

GridColumn shownMark(const QString& heading, const GradeField& field)
{
    return column(heading, field).blankZero().width(markCharacters);
}

GridColumn cappedMark(const QString& heading, const GradeField& field, Grade maximum, CellLeft then)
{
    return markColumn(heading, field,
                      [field, maximum, then = std::move(then)](const Record& record, bool changed) {
                          // clearAboveMaximum stands to the left of || so that it runs even when
                          // `changed` is already true; the other way round, a retyped mark above
                          // the maximum would stay. With a maximum of 10, a 12 goes back to 0
                          // before `then` works from the record.
                          changed = clearAboveMaximum(record, field, maximum) || changed;
                          if (then)
                              then(record, changed);
                      });
}

GridColumn letterColumn(const QString& heading, const TextField& field)
{
    return column(heading, field).editable().mask("U").width(3);
}

GridColumn behaviourColumn(const QString& heading, const TextField& field, bool* legend)
{
    // The callbacks keep this pointer, so the flag must live as long as the column. With null the
    // letter is still checked and no legend is switched.
    return letterColumn(heading, field)
        .onEnter([legend](const Record&) {
            if (legend)
                *legend = true;
        })
        .onLeaveWithValue([field](const Record& record) { keepBehaviourLetter(record, field); })
        .onLeave([legend](const Record&) {
            if (legend)
                *legend = false;
        });
}

GridColumn countColumn(const QString& heading, const IntField& field)
{
    return column(heading, field).editable().blankZero().width(5);
}

RecordColour redWhileFailing(const GradeField& kept)
{
    return [kept](const Record& record) { return shownInRed(record[kept]) ? colours::red : QColor{}; };
}

Item classHeading(const ClassGrades& grades, bool teacherEditable)
{
    const QString course = niv_(grades.run.settings, grades.student[estno::curso]).trimmed();
    // A class without grade records has no first row to read, so the parallel then comes from the
    // launcher's choice.
    const QString paral = grades.records.at(0) ? grades.records.at(0)[mates::paral] : grades.pa_aux;
    // Bound to the caller's string, so the read-out gives the name as it stands when it is asked
    // for.
    const QString& doc_aux = grades.doc_aux;
    return Column{Row{readOut("", grades.cm_aux, 8).named("cm_aux"),
                      readOut("", grades.subject[mater::nom_mat], 40).named("nom_mat"), stretch},
                  Row{label(course + " \"" + paral + '"').heading(), stretch,
                      teacherEditable
                          ? Item{box("Docente :", {grades.doc_aux, TextField{"doc_aux", 40}}).wide()}
                          : Item{readOut(
                              "Docente :", [&doc_aux] { return doc_aux; }, 40)}}};
}

Print classSheet(const ClassGrades& grades, const QString& layout, const Condition& only)
{
    // The screen shows "..." for a subject without a teacher; the sheet leaves the name to be written.
    const QString teacher = grades.doc_aux == u"..." ? QString{} : grades.doc_aux;
    return ClassSheet{.context = {grades.cu_aux, grades.pa_aux, teacher},
                      .cm_aux = grades.cm_aux,
                      .puntos = grades.puntos,
                      .subject = grades.subject,
                      .first = grades.student}
        .print(grades.run, layout, grades.records)
        .where(only);
}

Items sheetButtons(const ClassGrades& grades, const QString& layout, const Grid& grid, const Condition& only)
{
    // The sheet is built at each press from the referenced `grades`, so a teacher's name typed
    // after the grid opened is printed. Only "Imprimir" passes the condition; "mod" opens the
    // design without one.
    return {button("Imprimir",
                   [&grades, layout, grid, only] {
                       classSheet(grades, layout, only).print();
                       grid.focus();
                   }),
            button("mod", [&grades, layout, grid] {
                classSheet(grades, layout).design();
                grid.focus();
            })};
}

} // namespace tavorin
