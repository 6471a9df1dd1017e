#include "maintenance/entries.h"

#include "maintenance/screens/backups.h"

namespace tavorin {

void addMaintenanceEntries(Entries& entries)
{
    entries[Entry::f_respaldos] = f_respaldos;
}

} // namespace tavorin
