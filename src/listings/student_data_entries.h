#pragma once

#include "core/entries.h"

namespace tavorin {

// The statistics, the student query, the ID cards and the spreadsheets of student data.
void addStudentDataEntries(Entries& entries);

} // namespace tavorin
