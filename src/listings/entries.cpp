#include "listings/entries.h"

namespace tavorin {

void addListingEntries(Entries& entries)
{
    // Class lists and class boards.

    // Statistics, queries, cards and the spreadsheets of student data.
    static_cast<void>(entries);
}

} // namespace tavorin
