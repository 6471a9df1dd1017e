#pragma once

#include "core/rules/run.h"

namespace tavorin {

// The list of all students, at first in this order. It answers the code of the row on which it
// closes, which is blank after a search that found nobody.
QString alu_lista(Run& run, Order order);

} // namespace tavorin
