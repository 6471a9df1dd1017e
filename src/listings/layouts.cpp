#include "listings/layouts.h"

namespace tavorin {

void addListingLayouts(Layouts& layouts)
{
    // Class lists and class boards.

    // Statistics, queries, cards and the spreadsheets of student data.
    static_cast<void>(layouts);
}

} // namespace tavorin
