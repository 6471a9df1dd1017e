#pragma once

#include "core/rules/run.h"

namespace tavorin {

void lis_nota_mat(Run& run); // the grades of one subject for a class

} // namespace tavorin
