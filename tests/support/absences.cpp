/*
 * Puts the stored absence counters and totals of a record into one line, adding nothing up itself,
 * so a total that disagrees with its partials shows in the comparison.
 */
#include "support/absences.h"

#include "core/rules/absences.h"

namespace tavorin {

QString absenceCounters(const Record& record, Quimestre quimestre)
{
    QStringList held;
    for (const AbsenceKind kind : {AbsenceKind::Unjustified, AbsenceKind::Justified}) {
        for (const Period period : partialsOf(quimestre))
            held << QString::number(record[absenceCounter(period, kind)]);
        held << "=" + QString::number(record[absenceTotal(quimestre, kind)]);
    }
    return held.join(' ');
}

} // namespace tavorin
