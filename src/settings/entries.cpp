/*
 * Ties the settings screens to the program's entries by storing, under each entry's key, the
 * function that takes the current run.
 */
#include "settings/entries.h"

#include "settings/screens/accounts.h"
#include "settings/screens/assignments.h"
#include "settings/screens/institution.h"
#include "settings/screens/personnel.h"
#include "settings/screens/reference_lists.h"
#include "settings/screens/subjects.h"

namespace tavorin {

void addSettingsEntries(Entries& entries)
{
    entries[Entry::exten] = exten;
    entries[Entry::etnia] = etnia;
    entries[Entry::provincia] = provincia;
    entries[Entry::mater_ver] = mater_ver;
    entries[Entry::mater_cambia] = mater_cambia;
    entries[Entry::espec_ver] = espec_ver;
    entries[Entry::f_profe] = f_profe;
    entries[Entry::f_pro_mat] = f_pro_mat;
    entries[Entry::f_pro_mat_ver] = f_pro_mat_ver;
    entries[Entry::f_admin] = f_admin;
    entries[Entry::accounts] = keepAccounts;
    // This screen needs a step before it: restoreAndRepair works on the run's settings and folder
    // first, so f_instit opens on what that step left behind.
    entries[Entry::f_instit] = [](Run& run) {
        restoreAndRepair(run.settings, run.folder);
        f_instit(run);
    };
}

} // namespace tavorin
