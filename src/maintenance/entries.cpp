#include "maintenance/entries.h"

#include "maintenance/screens/backups.h"
#include "maintenance/screens/closing.h"
#include "maintenance/screens/rebuild.h"

namespace tavorin {

void addMaintenanceEntries(Entries& entries)
{
    entries[Entry::f_respaldos] = f_respaldos;
    entries[Entry::cierre] = cierre;
    entries[Entry::reconstruir] = reconstruir;
}

} // namespace tavorin
