/*
 * Links each attendance Entry to the function that runs its screen.
 */
#include "attendance/entries.h"

#include "attendance/screens/absence_summary.h"
#include "attendance/screens/daily_absences.h"
#include "attendance/screens/late_arrivals.h"
#include "attendance/screens/partial_absences.h"

namespace tavorin {

void addAttendanceEntries(Entries& entries)
{
    entries[Entry::falta_p] = falta_p;
    entries[Entry::falta_est] = falta_est;
    entries[Entry::falta_dia] = falta_dia;
    entries[Entry::falta_dia_ver] = falta_dia_ver;
    entries[Entry::cal_falta] = cal_falta;
    entries[Entry::atraso] = atraso;
    entries[Entry::atraso_lista] = atraso_lista;
    entries[Entry::f_lis_atraso] = f_lis_atraso;
    // Wrapped so that the run's settings are restored before the screen starts; assigning
    // f_lis_fal directly, like the others, would skip that step.
    entries[Entry::f_lis_fal] = [](Run& run) {
        run.restoreSettings();
        f_lis_fal(run);
    };
}

} // namespace tavorin
