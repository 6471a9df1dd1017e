#include "listings/layouts.h"

#include "listings/layouts/statistics.h"

namespace tavorin {

void addListingLayouts(Layouts& layouts)
{
    // Class lists and class boards.

    // Statistics, queries, cards and the spreadsheets of student data.
    addStatisticsLayouts(layouts);
}

} // namespace tavorin
