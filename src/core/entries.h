#pragma once

#include "core/rules/entry.h"

#include <functional>
#include <map>

namespace tavorin {

struct Run;

using Handler = std::function<void(Run&)>;

// What each entry of the menu does. Every area adds its own handlers in its entries.cpp:
//
//     entries[Entry::etnia] = etnia;
using Entries = std::map<Entry, Handler>;

void addCoreEntries(Entries& entries);

// An entry without a handler says that it is not available yet.
void runEntry(Run& run, const Entries& entries, Entry entry);

} // namespace tavorin
