#pragma once

#include "core/rules/run.h"

namespace tavorin {

void f_libreta(Run& run);   // from grade 2 to bachillerato
void f_libreta_i(Run& run); // the initial levels and grade 1

} // namespace tavorin
