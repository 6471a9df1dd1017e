/*
 * Declares the function that adds layouts to the collection passed in.
 */
#pragma once

#include "core/layouts/shipped.h"

namespace tavorin {

void addStudentLayouts(Layouts& layouts);

} // namespace tavorin
