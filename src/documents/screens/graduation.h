#pragma once

#include "core/rules/run.h"

namespace tavorin {

void lis_fin_pd(Run& run);  // the students who finished basic education by own rights
void actas(Run& run);       // the graduation grade and records of the last course
void acta_nom(Run& run);    // the roll of graduates, from the menu
void sexto_aptos(Run& run); // who may sit the graduation exams

} // namespace tavorin
