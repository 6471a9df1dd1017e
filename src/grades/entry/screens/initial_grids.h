#pragma once

#include "core/rules/run.h"

namespace tavorin {

// The qualitative grades of the initial levels and first grade: the partial codes and letters, the
// exam codes and quimestre results, and the marks of the final report.
void nota_i(Run& run);

} // namespace tavorin
