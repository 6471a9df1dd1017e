#pragma once

#include "core/rules/period.h"
#include "platform/tables/record.h"

#include <array>

// The absence counters of a grade record: the unjustified and justified counts of each partial and
// their totals by quimestre, `f1in` = `f11in` + `f12in` + `f13in` and so on. Four writers keep them,
// each in its own way, and the last one wins. Every count is a whole number of class hours, never
// below 0, and never more than its field holds: such a count is refused and the old one kept.
namespace tavorin {

enum class AbsenceKind { Unjustified, Justified };

const IntField& absenceCounter(Period period, AbsenceKind kind);     // f11in .. f23ju
const IntField& absenceTotal(Quimestre quimestre, AbsenceKind kind); // f1in .. f2ju

// Whether the count may stand in the counter of that partial, and its quimestre's total still fit.
bool acceptsAbsences(const Record& record, Period period, AbsenceKind kind, int count);

// A grid cell of a partial has been left, changed or not: the total of the cell's own kind and
// quimestre becomes the sum of the three partials as the record holds them now. The other kind and
// the other quimestre are left as they are, even when they disagree with their partials.
void absenceCellLeft(const Record& record, Period period, AbsenceKind kind);

// A returned absence package: each count above 0 replaces the stored one of its partial, and then
// both totals of the quimestre are summed again.
// A returned grade file: each count above 0 replaces the stored one, and the totals stay as they
// were, for the absence entry to set right.
// Both are false, with the record unchanged, when a count would not fit.
bool takeReturnedAbsences(const Record& record, Period period, int unjustified, int justified);
bool copyReturnedAbsences(const Record& record, Period period, int unjustified, int justified);

// The daily totalling of a quimestre: the three partials of each kind from the day rows, and both
// totals from them, written in one go. The sums come first, so that a record is either as it was or
// wholly new. False, with the record unchanged, when some sum does not fit its counter.
struct QuimestreAbsences {
    std::array<int, 3> unjustified{};
    std::array<int, 3> justified{};
};
bool replaceQuimestreAbsences(const Record& record, Quimestre quimestre, const QuimestreAbsences& counts);

} // namespace tavorin
