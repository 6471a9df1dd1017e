/*
 * Keeps the partial counters and quimestre totals of a grade record in step, with one function for
 * each way that counts arrive. Those that take new counts test them against their fields before
 * the first write, so a refusal leaves the record as it was. summed() lets them work out a total
 * as it would be after a change.
 */
#include "core/rules/absences.h"

#include "core/rules/tables/grade_records.h"

#include <optional>

namespace tavorin {

namespace {

bool fits(const Record& record, const IntField& field, int count)
{
    // The sign is tested here as well as the width, so a negative count is refused even where the
    // field has room for it.
    return count >= 0 && record.fits(field, Value{count});
}

// With the count of one partial as it would become.
int summed(const Record& record, Quimestre quimestre, AbsenceKind kind, std::optional<Period> replaced = {},
           int count = 0)
{
    // With partials 2, 3 and 1, replacing the second by 5 gives 8. Without `replaced` no period
    // matches, and the stored counts give 6.
    int sum = 0;
    for (const Period period : partialsOf(quimestre))
        sum += replaced == period ? count : record[absenceCounter(period, kind)];
    return sum;
}

// The counts of a partial that a package brings, or nothing when one of them cannot be stored.
bool fitReturned(const Record& record, Period period, int unjustified, int justified)
{
    return fits(record, absenceCounter(period, AbsenceKind::Unjustified), unjustified)
           && fits(record, absenceCounter(period, AbsenceKind::Justified), justified);
}

// A count of 0 means that the package brings nothing for the partial, so it never erases a stored
// one.
void setAbove0(const Record& record, const IntField& field, int count)
{
    if (count > 0)
        record.set(field, count);
}

} // namespace

const IntField& absenceCounter(Period period, AbsenceKind kind)
{
    return kind == AbsenceKind::Unjustified ? mates::unjustified(period) : mates::justified(period);
}

const IntField& absenceTotal(Quimestre quimestre, AbsenceKind kind)
{
    return kind == AbsenceKind::Unjustified ? mates::unjustified(quimestre) : mates::justified(quimestre);
}

bool acceptsAbsences(const Record& record, Period period, AbsenceKind kind, int count)
{
    // Nothing is written here. A count that fits its own counter is still refused when it would
    // push the total past its field.
    return fits(record, absenceCounter(period, kind), count)
           && fits(record, absenceTotal(period.quimestre, kind),
                   summed(record, period.quimestre, kind, period, count));
}

void absenceCellLeft(const Record& record, Period period, AbsenceKind kind)
{
    const int total = summed(record, period.quimestre, kind);
    // A total that does not fit is skipped silently, and the old one stays.
    if (fits(record, absenceTotal(period.quimestre, kind), total))
        record.set(absenceTotal(period.quimestre, kind), total);
}

bool takeReturnedAbsences(const Record& record, Period period, int unjustified, int justified)
{
    if (!fitReturned(record, period, unjustified, justified))
        return false;
    // Must follow the same rule as setAbove0: a count of 0 keeps the stored one. Otherwise the
    // totals would disagree with the partials written below.
    const auto after = [&](AbsenceKind kind, int count) {
        return summed(record, period.quimestre, kind, period,
                      count > 0 ? count : record[absenceCounter(period, kind)]);
    };
    // Both totals are worked out and tested before any counter changes, since a refusal after the
    // first write would leave the record half updated.
    const int unjustifiedTotal = after(AbsenceKind::Unjustified, unjustified);
    const int justifiedTotal = after(AbsenceKind::Justified, justified);
    if (!fits(record, absenceTotal(period.quimestre, AbsenceKind::Unjustified), unjustifiedTotal)
        || !fits(record, absenceTotal(period.quimestre, AbsenceKind::Justified), justifiedTotal))
        return false;
    setAbove0(record, absenceCounter(period, AbsenceKind::Unjustified), unjustified);
    setAbove0(record, absenceCounter(period, AbsenceKind::Justified), justified);
    record.set(absenceTotal(period.quimestre, AbsenceKind::Unjustified), unjustifiedTotal);
    record.set(absenceTotal(period.quimestre, AbsenceKind::Justified), justifiedTotal);
    return true;
}

bool copyReturnedAbsences(const Record& record, Period period, int unjustified, int justified)
{
    if (!fitReturned(record, period, unjustified, justified))
        return false;
    setAbove0(record, absenceCounter(period, AbsenceKind::Unjustified), unjustified);
    setAbove0(record, absenceCounter(period, AbsenceKind::Justified), justified);
    return true;
}

bool replaceQuimestreAbsences(const Record& record, Quimestre quimestre, const QuimestreAbsences& counts)
{
    const auto total = [](const std::array<int, 3>& partials) {
        return partials[0] + partials[1] + partials[2];
    };
    // Collects each field with its new value, so that one loop can test them all before another
    // writes them. Zeros are written too, unlike in the returned packages: a partial with no
    // absences goes back to 0.
    std::vector<std::pair<const IntField*, int>> writes;
    for (const Period period : partialsOf(quimestre)) {
        // Partials are numbered from 1 and the arrays from 0.
        writes.emplace_back(&absenceCounter(period, AbsenceKind::Unjustified),
                            counts.unjustified[period.partial - 1]);
        writes.emplace_back(&absenceCounter(period, AbsenceKind::Justified),
                            counts.justified[period.partial - 1]);
    }
    writes.emplace_back(&absenceTotal(quimestre, AbsenceKind::Unjustified), total(counts.unjustified));
    writes.emplace_back(&absenceTotal(quimestre, AbsenceKind::Justified), total(counts.justified));
    for (const auto& [field, count] : writes)
        if (!fits(record, *field, count))
            return false;
    for (const auto& [field, count] : writes)
        record.set(*field, count);
    return true;
}

} // namespace tavorin
