/*
 * Builds the grid columns for absence counts: the editable one checks what is typed through
 * acceptsCount and hands the record to absenceCellLeft on leaving, while the total column is for
 * display.
 */
#include "attendance/screens/absence_columns.h"

#include "attendance/rules/absence_records.h"
#include "platform/forms/controls.h"

namespace tavorin {

GridColumn absenceColumn(const QString& heading, Period period, AbsenceKind kind)
{
    // Period and kind are captured by value, since the column's callbacks run after this function
    // has returned.
    return column(heading, absenceCounter(period, kind))
        .editable()
        .blankZero()
        .width(5)
        .accepts([period, kind](const Record& record, const Value& typed) {
            return acceptsCount(record, period, kind, typed);
        })
        .onLeaveWithValue([period, kind](const Record& record) { absenceCellLeft(record, period, kind); });
}

GridColumn totalColumn(const QString& heading, const IntField& total)
{
    return column(heading, total).blankZero().width(6);
}

} // namespace tavorin
