#include "attendance/entries.h"

#include "attendance/screens/partial_absences.h"

namespace tavorin {

void addAttendanceEntries(Entries& entries)
{
    entries[Entry::falta_p] = falta_p;
    entries[Entry::falta_est] = falta_est;
}

} // namespace tavorin
