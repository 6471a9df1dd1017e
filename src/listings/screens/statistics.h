#pragma once

#include "core/rules/run.h"

namespace tavorin {

void estadistica(Run& run);
void estadistica_ver(Run& run);
void f_edades(Run& run);
void f_ap_re(Run& run);
void f_cumple(Run& run);

} // namespace tavorin
