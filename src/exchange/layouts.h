/*
 * Declares the call that registers the proof sheets of returned packages.
 */
#pragma once

#include "core/layouts/shipped.h"

namespace tavorin {

void addExchangeLayouts(Layouts& layouts);

} // namespace tavorin
