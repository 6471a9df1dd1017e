/*
 * Averages a student's counted subjects and stores the outcome in his record. averagesOf does the
 * sums, averagesOrReport adds the zeroing and the report for a student who has none, and storing a
 * successful result is left to the caller.
 */
#include "grades/calculations/rules/student_averages.h"

#include "core/rules/tables/grade_records.h"

#include <algorithm>

namespace tavorin {

std::optional<StudentAverages> averagesOf(Subjects subjects)
{
    Grade first;
    Grade second;
    Grade definitive;
    int count = 0;
    for (const Record& subject : subjects) {
        if (!isCountedSubject(subject))
            continue;
        first += subject[mates::nota1];
        second += subject[mates::nota2];
        definitive += subject[mates::pro_def];
        ++count;
    }
    // Without this the divisions below would be by 0.
    if (count == 0)
        return std::nullopt;
    return StudentAverages{{first / count, second / count}, definitive / count};
}

std::optional<StudentAverages> averagesOrReport(const Calculation& calculation, const Record& student,
                                                Subjects subjects)
{
    const std::optional averages = averagesOf(subjects);
    if (!averages) {
        storeAverages(student, {}, {});
        calculation.reportNoAverage(student[estno::num_mat]);
    }
    return averages;
}

void storeAverages(const Record& student, const YearGrades& quimestres, Grade final)
{
    student.set(estno::aprov1q, quimestres.first);
    student.set(estno::aprov2q, quimestres.second);
    // A lone quimestre average is halved here: 8 and nothing give 4.
    student.set(estno::aprov_q, quimestres.mean());
    student.set(estno::aprov, final);
}

bool allHave(Subjects subjects, const GradeField& grade)
{
    // True for an empty list, so a caller must know that there are subjects.
    return std::ranges::all_of(subjects, [&](const Record& subject) { return subject[grade].entered(); });
}

} // namespace tavorin
