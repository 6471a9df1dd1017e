#pragma once

#include "core/rules/run.h"

namespace tavorin {

// The raw grade tables, record by record: G_MATES and G_INICIAL.
void notas_ver(Run& run);
void notas_ver_i(Run& run);

} // namespace tavorin
