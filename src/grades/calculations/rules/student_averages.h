#pragma once

#include "core/rules/grading.h"
#include "grades/calculations/rules/calculation.h"

namespace tavorin {

// The means over a student's counted subjects, in which a missing grade counts as 0.
struct StudentAverages {
    YearGrades quimestres;
    Grade definitive;
};

// Nothing for a student without counted subjects.
std::optional<StudentAverages> averagesOf(Subjects subjects);

// The same within a batch, where such a student is reported and his four stored averages become 0.
std::optional<StudentAverages> averagesOrReport(const Calculation& calculation, const Record& student,
                                                Subjects subjects);

// `aprov1q`, `aprov2q` and their mean `aprov_q`, and the final average `aprov`.
void storeAverages(const Record& student, const YearGrades& quimestres, Grade final);

bool allHave(Subjects subjects, const GradeField& grade);

} // namespace tavorin
