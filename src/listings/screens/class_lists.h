#pragma once

#include "core/rules/run.h"

namespace tavorin {

void listados(Run& run); // the secretariat's lists of a class
void lis_mat(Run& run);  // the ministry's list of the enrolled

} // namespace tavorin
