#pragma once

#include "core/rules/run.h"

namespace tavorin {

// The raw student table, in orders and under filters that the user types or composes.
void f_lis_gen(Run& run);

} // namespace tavorin
