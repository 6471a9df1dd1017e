/*
 * Adds the printed sheets of grade entry to the layouts.
 */
#pragma once

#include "core/layouts/shipped.h"

namespace tavorin {

void addGradeEntryLayouts(Layouts& layouts);

} // namespace tavorin
