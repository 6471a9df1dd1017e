#include "listings/layouts.h"

#include "listings/layouts/statistics.h"

namespace tavorin {

void addListingLayouts(Layouts& layouts)
{
    addStatisticsLayouts(layouts);
}

} // namespace tavorin
