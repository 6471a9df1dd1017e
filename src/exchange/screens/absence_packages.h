#pragma once

#include "core/rules/run.h"

namespace tavorin {

// The absence packages: of whole courses, to a drive or by mail, and of chosen parallels of one
// course, to a drive; and their two ways back.
void falta_carga(Run& run);
void falta_carga1(Run& run);
void falta_descarga(Run& run);
void falta_descarga_email(Run& run);

} // namespace tavorin
