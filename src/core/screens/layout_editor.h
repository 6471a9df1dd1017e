#pragma once

#include "core/rules/run.h"
#include "platform/reports/report.h"

namespace tavorin {

void reportDesigner(Run& run); // on any layout that the user picks

// Nothing says which screen feeds such a layout. It is shown with the first rows of the table that
// suits it best, and with that screen's own values blank.
ReportData sampleFor(Run& run, const Layout& layout);

} // namespace tavorin
