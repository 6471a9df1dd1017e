#include "listings/layouts.h"

#include "listings/layouts/boards.h"
#include "listings/layouts/class_lists.h"
#include "listings/layouts/id_cards.h"
#include "listings/layouts/statistics.h"
#include "listings/layouts/student_lists.h"

namespace tavorin {

void addListingLayouts(Layouts& layouts)
{
    // Class lists and class boards.
    addClassListLayouts(layouts);
    addBoardLayouts(layouts);

    // Statistics, queries, cards and the spreadsheets of student data.
    addStatisticsLayouts(layouts);
    addIdCardLayouts(layouts);
    addStudentListLayouts(layouts);
}

} // namespace tavorin
