#pragma once

#include "core/entries.h"

namespace tavorin {

Entries allEntries();

} // namespace tavorin
