/*
 * Sums the partials of a quimestre for either kind of absence and stores the sums in the grade
 * record.
 */
#include "core/rules/absence_totals.h"

#include "core/rules/tables/grade_records.h"

namespace tavorin {
namespace {

// `count` takes a Period, which picks the partial's overload of mates::justified or
// mates::unjustified rather than the quimestre's.
int total(const Record& grades, Quimestre quimestre, const IntField& (*count)(Period))
{
    int sum = 0;
    for (const Period period : partialsOf(quimestre))
        sum += grades[count(period)];
    return sum;
}

void store(const Record& grades, const IntField& field, int value)
{
    // An equal value is not written, so a recount that finds nothing new leaves the record
    // untouched.
    if (grades[field] != value)
        grades.set(field, value);
}

} // namespace

int justifiedTotal(const Record& grades, Quimestre quimestre)
{
    return total(grades, quimestre, mates::justified);
}

int unjustifiedTotal(const Record& grades, Quimestre quimestre)
{
    return total(grades, quimestre, mates::unjustified);
}

void recountAbsenceTotals(const Record& grades, Quimestre quimestre)
{
    store(grades, mates::justified(quimestre), justifiedTotal(grades, quimestre));
    store(grades, mates::unjustified(quimestre), unjustifiedTotal(grades, quimestre));
}

} // namespace tavorin
