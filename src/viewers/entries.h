#pragma once

#include "core/entries.h"

namespace tavorin {

void addViewerEntries(Entries& entries);

} // namespace tavorin
