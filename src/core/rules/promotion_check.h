#pragma once

#include "core/rules/run.h"

namespace tavorin {

// Last year's student table, relative to the data folder: "..\2024\g_estno.dbf".
QString previousStudentsFile(const Settings& settings);

// Moves into their next course the students, not yet enrolled, who passed last year only after its
// closing. False, with nothing changed, when last year's table is missing.
bool promoteLateApprovals(Run& run);

} // namespace tavorin
