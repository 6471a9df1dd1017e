#pragma once

#include "core/rules/run.h"
#include "platform/base/progress.h"
#include "platform/services/workbook.h"

namespace tavorin {

// With the next number and the defaults. No record once the numbers up to 9999 are used up.
Record addApplicant(Run& run);

// Sets `matri` of these applicants by whether some student's surnames and names begin as theirs do.
void markExistingStudents(const View& applicants, const Table& students, Progress& progress);

// The parents and the home, unless the sibling has no father on record; and surnames that are missing.
void takeFromSibling(const Record& applicant, const Record& sibling);

Workbook applicantsWorkbook(const Settings& settings, const View& applicants, Progress& progress);

} // namespace tavorin
