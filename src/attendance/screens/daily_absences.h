#pragma once

#include "core/rules/run.h"

namespace tavorin {

// The daily absences: their entry, their listing by student and their totalling.
void falta_dia(Run& run);
void falta_dia_ver(Run& run);
void cal_falta(Run& run);

} // namespace tavorin
