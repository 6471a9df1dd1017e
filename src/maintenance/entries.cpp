#include "maintenance/entries.h"

namespace tavorin {

void addMaintenanceEntries(Entries&) {}

} // namespace tavorin
