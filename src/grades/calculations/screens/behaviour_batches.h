#pragma once

#include "core/rules/run.h"

namespace tavorin {

void cal_comp(Run& run);   // from second grade on
void cal_comp_i(Run& run); // the initial levels and first grade

} // namespace tavorin
