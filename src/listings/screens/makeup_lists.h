#pragma once

#include "core/rules/run.h"

namespace tavorin {

void lis_suple(Run& run);  // the candidates and marks of the exams after the year
void lis_gracia(Run& run); // those entitled to the grace exam

} // namespace tavorin
