#pragma once

#include "core/rules/run.h"

namespace tavorin {

void lis_promedios(Run& run); // the averages of a class with their performance bands

} // namespace tavorin
