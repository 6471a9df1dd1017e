#include "grades/entry/entries.h"

namespace tavorin {

void addGradeEntryEntries(Entries&) {}

} // namespace tavorin
