#pragma once

#include "core/screens/documents.h"
#include "enrolment/rules/folios.h"

namespace tavorin {

// The student's whole record, to be edited without enrolling him.
void f_am_cr2(Run& run, const Record& student);

// The same sheet as the second step of an enrolment. False when the user gives it up.
bool confirmEnrolment(Run& run, const Record& student, FolioChoice folio);

struct BookSheetKind {
    bool lower = false; // half of the page
    bool withPhoto = false;

    QString layout() const; // "lib_mat1" to "lib_mat4"
};

// The student's sheet of the enrolment book, with all the values that its layouts may use.
Certificate bookSheetValues(Run& run, const Record& student, BookSheetKind kind);
Print bookSheet(Run& run, const Record& student, BookSheetKind kind);

} // namespace tavorin
