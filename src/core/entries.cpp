#include "core/entries.h"

namespace tavorin {

void addCoreEntries(Entries&) {}

} // namespace tavorin
