#pragma once

#include "core/rules/run.h"

namespace tavorin {

// The absences typed by class and partial, and by student.
void falta_p(Run& run);
void falta_est(Run& run);

} // namespace tavorin
