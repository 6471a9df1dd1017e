#pragma once

#include "platform/base/progress.h"
#include "platform/services/workbook.h"
#include "platform/tables/data_folder.h"

namespace tavorin {

class Settings;

// A teacher's mail address as it is kept: without blanks around it, in small letters.
void tidyMailAddress(const Record& teacher);

// Of teachers or of staff, whose tables differ in the name of the identity number.
Workbook personnelWorkbook(const View& people, const TextField& identity, const Settings& settings,
                           Progress& progress);

void assignSubject(const Table& assignments, const Record& teacher, const Record& subject,
                   const QString& paral, const QString& cod_ext);
void removeAssignment(const Record& assignment);

// Both bring the copied names up to date. Where a teacher or a subject is gone, the first only blanks
// the names; the second blanks the code too, which makes an error row.
void refreshAssignments(DataFolder& folder);
void organiseAssignments(DataFolder& folder, const View& assignments);

void deleteErrorRows(const View& assignments);

} // namespace tavorin
