/*
 * Declares the function that adds the attendance documents to the layouts.
 */
#pragma once

#include "core/layouts/shipped.h"

namespace tavorin {

void addAttendanceLayouts(Layouts& layouts);

} // namespace tavorin
