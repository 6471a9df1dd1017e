#pragma once

#include "core/rules/run.h"
#include "platform/services/workbook.h"

namespace tavorin {

// Saves the workbook among the scratch files, under a name that starts with `name`, and opens it in
// the desktop's spreadsheet program. False, after saying so, when there is none.
bool showWorkbook(Run& run, const Workbook& book, const QString& name);

} // namespace tavorin
