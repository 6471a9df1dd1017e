/*
 * Declares the call that adds the settings screens to the entries.
 */
#pragma once

#include "core/entries.h"

namespace tavorin {

void addSettingsEntries(Entries& entries);

} // namespace tavorin
