/*
 * Declares the call that enters the listing screens in `entries`.
 */
#pragma once

#include "core/entries.h"

namespace tavorin {

void addListingEntries(Entries& entries);

} // namespace tavorin
