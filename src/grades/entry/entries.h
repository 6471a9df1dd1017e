/*
 * Registers the grade-entry screens in the table of entries.
 */
#pragma once

#include "core/entries.h"

namespace tavorin {

void addGradeEntryEntries(Entries& entries);

} // namespace tavorin
