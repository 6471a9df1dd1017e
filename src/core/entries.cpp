#include "core/entries.h"

#include "core/screens/printing.h"

namespace tavorin {

void addCoreEntries(Entries& entries)
{
    entries[Entry::reportDesigner] = reportDesigner;
    entries[Entry::choosePrinter] = choosePrinter;
    entries[Entry::reportPreviewer] = reportPreviewer;
}

} // namespace tavorin
