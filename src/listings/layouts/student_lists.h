/*
 * Declares the call that adds the student list layouts.
 */
#pragma once

#include "core/layouts/shipped.h"

namespace tavorin {

void addStudentListLayouts(Layouts& layouts);

} // namespace tavorin
