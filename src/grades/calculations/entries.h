/*
 * Declares the function that puts the calculation screens into the entries.
 */
#pragma once

#include "core/entries.h"

namespace tavorin {

void addCalculationEntries(Entries& entries);

} // namespace tavorin
