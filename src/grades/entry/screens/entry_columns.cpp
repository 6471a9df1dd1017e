/*
 * Supplies the columns for typing a partial's five components and a quimestre's exam, along with
 * the caption of a period. Each editable column carries a callback that passes the record to the
 * entry rules when its cell is left, and the averages beside them are only shown. The caller puts
 * the columns on a grid over the same view that it gave to componentColumns.
 */
#include "grades/entry/screens/entry_columns.h"

#include "core/rules/grading.h"
#include "core/rules/tables/grade_records.h"
#include "grades/entry/rules/partial_entry.h"

namespace tavorin {

GridColumns componentColumns(const View& rows, Period period, Grade maximum, ThreeComponents closing)
{
    static const QStringList headings{"Tareas", "Act. Indiv.", "Act. Grup.", "Lecc.", "Evalua"};
    const IntField& count = mates::componentCount(period.quimestre);
    // The first row is tested before its count is read: an empty view has none, and then nothing
    // is locked.
    const bool firstHasThree = rows.at(0) && rows.at(0)[count] == 3;

    GridColumns columns;
    for (int number = 1; number <= 5; ++number) {
        GridColumn component = markColumn(headings[number - 1], mates::component(period, number),
                                          [period, maximum](const Record& record, bool changed) {
                                              takeComponents(record, period, maximum, changed);
                                          });
        if (!usesComponent(3, number)) {
            // ByFirstRow fixes the lock now, while the other way asks again for the row that the
            // view stands on. That callback holds rows by reference, so the view must outlive the
            // columns.
            if (closing == ThreeComponents::ByFirstRow)
                component = component.locked(firstHasThree);
            else
                component = component.lockedWhile([&rows, &count] { return rows[count] == 3; });
        }
        columns.push_back(component);
    }
    columns.push_back(shownMark("Prom.", mates::partial(period)));
    return columns;
}

Grid followingComponentCount(const Grid& grid, Period period)
{
    return grid.onCellChange([period](const Record& record) { clearUnusedComponents(record, period); });
}

GridColumns examColumns(Quimestre quimestre, Grade maximum, RecordAction onEnter)
{
    GridColumns columns;
    for (const Period period : partialsOf(quimestre))
        columns.push_back(shownMark("Par." + QString::number(period.partial), mates::partial(period)));
    // The changed flag is dropped, so takeExam cannot tell a new mark from one left as it was.
    columns.push_back(
        markColumn("Exam.", mates::exam(quimestre), [quimestre, maximum](const Record& record, bool) {
            takeExam(record, quimestre, maximum);
        }).onEnter(std::move(onEnter)));
    columns.push_back(shownMark("Prom. Quim.", mates::quimestreGrade(quimestre)).width(8));
    return columns;
}

QString partialCaption(Period period)
{
    // The exam of the first quimestre reads "Notas 1er. Quimestre  Examen", with the same two
    // spaces as a partial.
    const QString quimestre = "Notas " + periodOrdinal(numberOf(period.quimestre)) + " Quimestre  ";
    return quimestre + (period.isExam() ? QString{"Examen"} : periodOrdinal(period.partial) + " Parcial");
}

} // namespace tavorin
