#pragma once

#include "core/rules/run.h"

namespace tavorin {

// "Ver todas las notas": every grade record of a student of G_ESTNO.
void certif_ver(Run& run, const Record& student);

} // namespace tavorin
