#pragma once

#include "core/rules/entry.h"

#include <functional>
#include <map>

namespace tavorin {

class Run;

// What each entry of the menu does. Every area adds its own handlers in its entries.cpp:
//
//     entries[Entry::etnia] = etnia;
using Entries = std::map<Entry, std::function<void(Run&)>>;

void addCoreEntries(Entries& entries);

} // namespace tavorin
