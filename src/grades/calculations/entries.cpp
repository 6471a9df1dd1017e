#include "grades/calculations/entries.h"

namespace tavorin {

void addCalculationEntries(Entries&) {}

} // namespace tavorin
