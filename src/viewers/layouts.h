#pragma once

#include "core/layouts/shipped.h"

namespace tavorin {

void addViewerLayouts(Layouts& layouts);

} // namespace tavorin
