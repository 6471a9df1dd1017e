#include "documents/layouts.h"

#include "documents/layouts/certificates.h"
#include "documents/layouts/graduation.h"
#include "documents/layouts/report_cards.h"

namespace tavorin {

void addDocumentLayouts(Layouts& layouts)
{
    addReportCardLayouts(layouts);
    addInitialCardLayouts(layouts);
    addYearEndLayouts(layouts);
    addEnrolmentCertificateLayouts(layouts);
    addInitialCertificateLayouts(layouts);
    addGraduationLayouts(layouts);
}

} // namespace tavorin
