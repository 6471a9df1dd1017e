/*
 * Declares the call that adds the settings area's printed lists.
 */
#pragma once

#include "core/layouts/shipped.h"

namespace tavorin {

void addSettingsLayouts(Layouts& layouts);

} // namespace tavorin
