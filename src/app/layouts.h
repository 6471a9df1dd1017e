/*
 * Declares the function that joins the layouts of the modules.
 */
#pragma once

#include "core/layouts/shipped.h"

namespace tavorin {

Layouts allLayouts();

} // namespace tavorin
