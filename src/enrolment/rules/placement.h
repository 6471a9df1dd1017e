#pragma once

#include "core/rules/run.h"
#include "platform/base/progress.h"
#include "students/rules/student_edits.h"

// Where a student is placed when he is enrolled, and what must hold of it.
namespace tavorin {

// The student's `mat_ord`, or "O" when it holds none of the seven types.
QString enrolmentTypeOf(const Record& student);

// The specialty's description; without one "Primaria", "Básica" or "error !!!". Blank without a course.
QString specialtyName(const Table& specialties, const Record& student);

// The message for the first thing that is wrong with his specialty, course, parallel or sex.
std::optional<QString> placementRefusal(const Table& specialties, const Record& student);

// The automatic enrolment, which gives no folio and sets no fee.
void enrolDirectly(const Run& run, const Record& student, const QString& mat_ord, QDate fec_mat);

Condition markedForAutomaticEnrolment(); // by the closing, which marks those whom it promotes

// Enrols every marked student who is not enrolled yet, whatever his placement or his debts.
void enrolMarkedStudents(Run& run, QDate fec_mat, Progress& progress);

void annulEnrolment(const Record& student);

// Remembers the campus that he leaves. False, with nothing written, when he is there already.
bool transferToCampus(const Record& student, const QString& cod_ext);

// What last year's tables say of a student's fees.
struct DebtCheck {
    bool owes = false;
    QString warning; // why it could not be told; the student then passes
};

DebtCheck checkLastYearsDebt(const Run& run, const QString& num_mat);

bool isBlockedByDebt(const Record& student); // by the fee program, this year

} // namespace tavorin
