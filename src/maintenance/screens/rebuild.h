#pragma once

#include "core/rules/run.h"

namespace tavorin {

// Puts the tables into the structures that a new version ships, and cleans the students' names.
void reconstruir(Run& run);

} // namespace tavorin
