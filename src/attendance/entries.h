/*
 * Declares the function that adds the attendance screens to the entries.
 */
#pragma once

#include "core/entries.h"

namespace tavorin {

void addAttendanceEntries(Entries& entries);

} // namespace tavorin
