/*
 * Declares the function that registers the student screens as entries.
 */
#pragma once

#include "core/entries.h"
#include "students/screens/student_browser.h"

namespace tavorin {

void addStudentEntries(Entries& entries, FullSheet f_am_cr2);

} // namespace tavorin
