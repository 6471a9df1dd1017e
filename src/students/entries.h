#pragma once

#include "core/entries.h"

namespace tavorin {

void addStudentEntries(Entries& entries);

} // namespace tavorin
