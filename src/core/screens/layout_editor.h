#pragma once

#include "core/layouts/shipped.h"
#include "core/rules/run.h"
#include "platform/reports/report.h"

namespace tavorin {

// On any layout that the user picks. A shipped layout of a family shows what its family gives it, from
// the data folder's first class; any other, what `sampleFor` finds.
void reportDesigner(Run& run, const Layouts& shipped = {});

// Nothing says which screen feeds such a layout. It is shown with the first rows of the table that
// suits it best, and with that screen's own values blank.
ReportData sampleFor(Run& run, const Layout& layout);

} // namespace tavorin
