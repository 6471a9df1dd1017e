#pragma once

#include "core/layouts/shipped.h"

namespace tavorin {

// The secretariat's lists of a class, and the ministry's list of the enrolled.
void addClassListLayouts(Layouts& layouts);

} // namespace tavorin
