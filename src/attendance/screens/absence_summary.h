#pragma once

#include "core/rules/run.h"

namespace tavorin {

// The class summary of absences by subject, printed by its number of subjects or sent to a sheet.
void f_lis_fal(Run& run);

} // namespace tavorin
