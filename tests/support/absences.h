#pragma once

#include "core/rules/period.h"
#include "platform/tables/record.h"

namespace tavorin {

// "2 3 4 =9 1 0 1 =2": the unjustified counts of a quimestre's partials and their total, then the
// justified ones.
QString absenceCounters(const Record& record, Quimestre quimestre);

} // namespace tavorin
