#include "viewers/entries.h"

namespace tavorin {

void addViewerEntries(Entries& entries)
{
    static_cast<void>(entries);
}

} // namespace tavorin
