/*
 * Declares the call that adds the listings' print layouts.
 */
#pragma once

#include "core/layouts/shipped.h"

namespace tavorin {

void addListingLayouts(Layouts& layouts);

} // namespace tavorin
