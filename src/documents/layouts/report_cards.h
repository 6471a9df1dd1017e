/*
 * Declares the two functions that add report cards to the caller's layouts.
 */
#pragma once

#include "core/layouts/shipped.h"

namespace tavorin {

void addReportCardLayouts(Layouts& layouts);
void addInitialCardLayouts(Layouts& layouts);

} // namespace tavorin
