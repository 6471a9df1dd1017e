/*
 * Checks a typed mark or behaviour letter and writes to the record only when the value has to be
 * cleared.
 */
#include "grades/entry/rules/marks.h"

#include "core/rules/grading.h"
#include "core/rules/institution.h"
#include "core/rules/settings.h"

namespace tavorin {

Grade maximumMark(const Settings& settings)
{
    return Grade{Decimal{settings[it::pt]}};
}

bool clearAboveMaximum(const Record& record, const GradeField& field, Grade maximum)
{
    // A mark equal to the maximum is kept.
    if (record[field] <= maximum)
        return false;
    record.set(field, Grade{});
    return true;
}

void keepBehaviourLetter(const Record& record, const TextField& field)
{
    const QString letter = record[field];
    // An empty letter is already valid, so it causes no write.
    if (!letter.isEmpty() && !isBehaviourLetter(letter))
        record.set(field, QString{});
}

} // namespace tavorin
