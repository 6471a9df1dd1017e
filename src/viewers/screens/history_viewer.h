#pragma once

#include "core/rules/run.h"

namespace tavorin {

// The rows that teachers' returned files brought, period by period.
void notas_ver_pa(Run& run);

} // namespace tavorin
