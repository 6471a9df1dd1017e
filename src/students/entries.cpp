/*
 * Fills the shared entry table with the student screens, so that an entry of the program leads to
 * the function that runs it.
 */
#include "students/entries.h"

#include "students/screens/applicants.h"
#include "students/screens/bulk_changes.h"
#include "students/screens/disabilities.h"
#include "students/screens/parents.h"
#include "students/screens/withdrawals.h"

namespace tavorin {

void addStudentEntries(Entries& entries, FullSheet f_am_cr2)
{
    // f_e_ver needs a second argument, so the lambda carries its own copy of it.
    entries[Entry::f_e_ver] = [f_am_cr2](Run& run) { f_e_ver(run, f_am_cr2); };
    entries[Entry::f_e_email] = f_e_email;
    entries[Entry::discapac_edit] = discapac_edit;
    entries[Entry::f_retirado] = f_retirado;
    entries[Entry::f_inscrip] = f_inscrip;
    entries[Entry::padres] = padres;
    entries[Entry::reconstruir2] = reconstruir2;
    entries[Entry::importar_consej] = importar_consej;
}

} // namespace tavorin
