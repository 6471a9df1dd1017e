/*
 * Declares the call that adds the package exchange screens to the entries.
 */
#pragma once

#include "core/entries.h"

namespace tavorin {

void addExchangeEntries(Entries& entries);

} // namespace tavorin
