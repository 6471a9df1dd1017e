#pragma once

#include "core/rules/run.h"

namespace tavorin {

// The earlier years of the graduating class, and from it the primary grades and the participation field.
void f_p_an2(Run& run);

} // namespace tavorin
