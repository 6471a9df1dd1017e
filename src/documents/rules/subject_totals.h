#pragma once

#include "grades/calculations/rules/student_averages.h"

namespace tavorin {

// Works out and stores again the quimestre grades and the year mean of one student's subjects. A
// definitive grade stands as long as the subject has both quimestre grades.
std::optional<StudentAverages> recalculateSubjects(const View& subjects);

// Whether the subject, as it stands, costs the student his year.
bool isAtRisk(const Record& subject);

} // namespace tavorin
