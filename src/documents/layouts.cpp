#include "documents/layouts.h"

#include "core/rules/tables/all.h"
#include "documents/layouts/certificates.h"
#include "documents/layouts/graduation.h"
#include "documents/layouts/report_cards.h"

namespace tavorin {

void addDocumentLayouts(Layouts& layouts)
{
    addReportCardLayouts(layouts);
    addAs(layouts, {Family::StudentDocument, tables::G_INICIAL}, addInitialCardLayouts);
    addYearEndLayouts(layouts);
    addAs(layouts, {Family::Certificate, tables::G_ESTNO}, addEnrolmentCertificateLayouts);
    addAs(layouts, {Family::StudentDocument, tables::G_ESTNO}, addInitialCertificateLayouts);
    layouts["cert_ini1"].from.rows = tables::G_INICIAL;
    addGraduationLayouts(layouts);
}

} // namespace tavorin
