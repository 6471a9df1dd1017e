#pragma once

#include "core/rules/run.h"

namespace tavorin {

void mej_pro(Run& run);  // the best averages
void mej_bach(Run& run); // the best graduate, beside the menu
void abande(Run& run);   // the flag bearers, beside the menu

} // namespace tavorin
