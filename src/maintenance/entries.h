/*
 * Offers the call that registers the maintenance screens in an `Entries`.
 */
#pragma once

#include "core/entries.h"

namespace tavorin {

void addMaintenanceEntries(Entries& entries);

} // namespace tavorin
