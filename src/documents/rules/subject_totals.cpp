/*
 * Regrades one student's subjects in place and judges a subject as stored. Both quimestre grades
 * are set before resetYearMean runs, and the averages are taken last, from the updated records.
 */
#include "documents/rules/subject_totals.h"

#include "core/rules/tables/grade_records.h"
#include "grades/calculations/rules/averages.h"
#include "grades/calculations/rules/final_averages.h"

namespace tavorin {

std::optional<StudentAverages> recalculateSubjects(const View& subjects)
{
    Progress unseen;
    forEachRecord(unseen, subjects, [](const Record& subject) {
        for (const Quimestre quimestre : quimestres)
            subject.set(mates::quimestreGrade(quimestre), quimestreGradeCutOnce(subject, quimestre));
        resetYearMean(subject);
    });
    return averagesOf(subjects.records());
}

bool isAtRisk(const Record& subject)
{
    return !subject[mates::pro_def].passing() || exceedsAllowedAbsences(subject);
}

} // namespace tavorin
