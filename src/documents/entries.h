/*
 * Declares the call that enters the document screens in the table.
 */
#pragma once

#include "core/entries.h"

namespace tavorin {

void addDocumentEntries(Entries& entries);

} // namespace tavorin
