#include "documents/layouts.h"

#include "documents/layouts/report_cards.h"

namespace tavorin {

void addDocumentLayouts(Layouts& layouts)
{
    addReportCardLayouts(layouts);
    addInitialCardLayouts(layouts);
}

} // namespace tavorin
