/*
 * Declares the call that adds the statistics layouts to a collection.
 */
#pragma once

#include "core/layouts/shipped.h"

namespace tavorin {

void addStatisticsLayouts(Layouts& layouts);

} // namespace tavorin
