/*
 * Declares the function that adds the printed rankings to the layouts.
 */
#pragma once

#include "core/layouts/shipped.h"

namespace tavorin {

void addCalculationLayouts(Layouts& layouts);

} // namespace tavorin
