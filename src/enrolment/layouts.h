/*
 * Declares the call that registers the enrolment book's sheets in a Layouts.
 */
#pragma once

#include "core/layouts/shipped.h"

namespace tavorin {

void addEnrolmentLayouts(Layouts& layouts);

} // namespace tavorin
