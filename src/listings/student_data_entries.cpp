/*
 * Connects the entries for student data with the functions that open their screens. Nothing is
 * opened here: the functions are only stored, to be called later with a run.
 */
#include "listings/student_data_entries.h"

#include "listings/screens/id_cards.h"
#include "listings/screens/statistics.h"
#include "listings/screens/student_lists.h"
#include "listings/screens/student_query.h"
#include "listings/screens/student_sheets.h"

namespace tavorin {

void addStudentDataEntries(Entries& entries)
{
    // One screen serves two entries. The lambdas supply the mode, which a caller passing only a
    // run cannot give.
    entries[Entry::alu_consulta] = [](Run& run) { alu_consulta(run, QueryMode::Listing); };
    entries[Entry::observations] = [](Run& run) { alu_consulta(run, QueryMode::Observations); };
    entries[Entry::estadistica] = estadistica;
    entries[Entry::estadistica_ver] = estadistica_ver;
    entries[Entry::f_edades] = f_edades;
    entries[Entry::f_ap_re] = f_ap_re;
    entries[Entry::f_cumple] = f_cumple;
    entries[Entry::envia_excel] = envia_excel;
    entries[Entry::carne] = carne;
    entries[Entry::arch_m] = arch_m;
    entries[Entry::l_represe] = l_represe;
}

} // namespace tavorin
