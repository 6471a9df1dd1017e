#pragma once

#include "core/rules/period.h"
#include "platform/tables/record.h"

// A grade record keeps the absences of each partial, justified and unjustified, and their totals for
// each quimestre (f1ju, f1in, f2ju, f2in), which every reader takes as stored. Whoever writes a
// partial's count writes the totals of its quimestre again from the three partials.
namespace tavorin {

int justifiedTotal(const Record& grades, Quimestre quimestre);
int unjustifiedTotal(const Record& grades, Quimestre quimestre);

// Both totals of the quimestre, each written only when it changes.
void recountAbsenceTotals(const Record& grades, Quimestre quimestre);

} // namespace tavorin
