#pragma once

#include "core/rules/run.h"

namespace tavorin {

// Packing, emptying, the structure and the raw records of the main tables, for the administrator.
void f_packza(Run& run);

} // namespace tavorin
