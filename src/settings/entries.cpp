#include "settings/entries.h"

namespace tavorin {

void addSettingsEntries(Entries&) {}

} // namespace tavorin
