/*
 * Declares the call that registers the student cards and master lists.
 */
#pragma once

#include "core/layouts/shipped.h"

namespace tavorin {

void addIdCardLayouts(Layouts& layouts);

} // namespace tavorin
