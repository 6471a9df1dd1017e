/*
 * Ties each calculation identifier to the screen function that carries it out, so that the
 * calculations can be reached through the shared entries. Each identifier has the same name as its
 * function, which keeps the pairs easy to check.
 */
#include "grades/calculations/entries.h"

#include "grades/calculations/screens/behaviour_batches.h"
#include "grades/calculations/screens/grade_batches.h"
#include "grades/calculations/screens/rankings.h"

namespace tavorin {

void addCalculationEntries(Entries& entries)
{
    entries[Entry::cal_subg] = cal_subg;
    entries[Entry::cal_prom] = cal_prom;
    entries[Entry::cal_comp] = cal_comp;
    entries[Entry::cal_comp_i] = cal_comp_i;
    entries[Entry::cal_supl] = cal_supl;
    entries[Entry::cal_ap_2a7] = cal_ap_2a7;
    entries[Entry::cal_ap] = cal_ap;
    entries[Entry::cal_aprov] = cal_aprov;
    entries[Entry::mej_pro] = mej_pro;
    entries[Entry::mej_bach] = mej_bach;
    entries[Entry::abande] = abande;
}

} // namespace tavorin
