#include "settings/entries.h"

#include "settings/screens/reference_lists.h"

namespace tavorin {

void addSettingsEntries(Entries& entries)
{
    entries[Entry::exten] = exten;
    entries[Entry::etnia] = etnia;
    entries[Entry::provincia] = provincia;
}

} // namespace tavorin
