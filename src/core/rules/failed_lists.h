#pragma once

#include "core/rules/run.h"
#include "platform/services/workbook.h"

namespace tavorin {

// The enrolled students of the run's campus who have not passed the year.
Workbook failedStudents(Run& run);

// The subjects below the pass mark from B1 to D3, in every campus. On the way, a subject whose
// supletorio or remedial exam was passed gets the pass mark as its definitive grade.
Workbook failedSubjects(Run& run);

} // namespace tavorin
