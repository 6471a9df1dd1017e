/*
 * Collects the layouts of the documents, giving groups of them a common family, source table and
 * courses through `addAs`, and then adjusts single layouts that differ from their group.
 */
#include "documents/layouts.h"

#include "core/rules/tables/all.h"
#include "documents/layouts/certificates.h"
#include "documents/layouts/graduation.h"
#include "documents/layouts/report_cards.h"

namespace tavorin {

void addDocumentLayouts(Layouts& layouts)
{
    addReportCardLayouts(layouts);
    addAs(layouts, {.family = Family::StudentDocument, .rows = tables::G_INICIAL, .courses = "I"},
          addInitialCardLayouts);
    addYearEndLayouts(layouts);
    addAs(layouts, {Family::Certificate, tables::G_ESTNO}, addEnrolmentCertificateLayouts);
    addAs(layouts, {.family = Family::StudentDocument, .rows = tables::G_ESTNO, .courses = "I"},
          addInitialCertificateLayouts);
    layouts["cert_ini1"].from.rows = tables::G_INICIAL;
    // The enrolment certificates above put these three in, so they are narrowed only after that
    // call.
    for (const char* eligibility : {"apt_gra", "apt_gra2", "apt_gra3"})
        layouts[eligibility].from.courses = "D3";
    addGraduationLayouts(layouts);
}

} // namespace tavorin
