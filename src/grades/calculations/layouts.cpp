#include "grades/calculations/layouts.h"

namespace tavorin {

void addCalculationLayouts(Layouts&) {}

} // namespace tavorin
