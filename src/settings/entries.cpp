#include "settings/entries.h"

#include "core/rules/run.h"
#include "settings/screens/institution.h"
#include "settings/screens/reference_lists.h"

namespace tavorin {

void addSettingsEntries(Entries& entries)
{
    entries[Entry::exten] = exten;
    entries[Entry::etnia] = etnia;
    entries[Entry::provincia] = provincia;
    entries[Entry::f_instit] = [](Run& run) {
        restoreAndRepair(run.settings, run.folder);
        f_instit(run);
    };
}

} // namespace tavorin
