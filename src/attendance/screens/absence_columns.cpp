#include "attendance/screens/absence_columns.h"

#include "attendance/rules/absence_records.h"
#include "platform/forms/controls.h"

namespace tavorin {

GridColumn absenceColumn(const QString& heading, Period period, AbsenceKind kind)
{
    return column(heading, absenceCounter(period, kind))
        .editable()
        .blankZero()
        .width(5)
        .accepts([period, kind](const Record& record, const Value& typed) {
            return acceptsCount(record, period, kind, typed);
        })
        .onLeave([period, kind](const Record& record) { absenceCellLeft(record, period, kind); });
}

GridColumn totalColumn(const QString& heading, const IntField& total)
{
    return column(heading, total).blankZero().width(6);
}

Item partialOptions(const Choice& donde)
{
    const auto quimestre = [&](Quimestre q) {
        Items options;
        for (const Period period : partialsOf(q))
            options.push_back(donde.option(periodCaption(period), period.code()));
        return Group{quimestreCaption(q), Items{Row{options}}};
    };
    return Row{quimestre(Quimestre::First), quimestre(Quimestre::Second), stretch};
}

} // namespace tavorin
