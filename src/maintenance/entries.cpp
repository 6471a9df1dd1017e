#include "maintenance/entries.h"

#include "maintenance/screens/backups.h"
#include "maintenance/screens/closing.h"

namespace tavorin {

void addMaintenanceEntries(Entries& entries)
{
    entries[Entry::f_respaldos] = f_respaldos;
    entries[Entry::cierre] = cierre;
}

} // namespace tavorin
