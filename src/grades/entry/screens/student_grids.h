#pragma once

#include "core/rules/run.h"

namespace tavorin {

// The student picker and its eight grids of all the subjects of one student.
void nota_al(Run& run);

} // namespace tavorin
