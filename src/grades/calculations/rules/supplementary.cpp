/*
 * Decides from the two quimestre grades which exam a subject calls for, and stores it in
 * `suple_n`, blank when none is needed. Course and secondary batches use classifyForSchool, the
 * class run classifyForClass. passComponentsOfPassedComposites reads those states, so
 * classification has to come first.
 */
#include "grades/calculations/rules/supplementary.h"

#include "core/rules/grading.h"
#include "core/rules/tables/grade_records.h"
#include "grades/calculations/rules/averages.h"

namespace tavorin {

namespace {

constexpr Grade lowestForSupletorio = 5_grade;

Code<SupplementaryState> examCalledFor(const YearGrades& year)
{
    // Must come first: a lone 8 has a year mean of 4 and would otherwise be sent to remedial. With
    // both grades, a mean of 4.5 is remedial, 6.5 supletorio, and 7 leaves the state blank.
    if (!year.complete())
        return SupplementaryState::GradesMissing;
    if (year.mean() < lowestForSupletorio)
        return SupplementaryState::Remedial;
    return year.mean().passing() ? Code<SupplementaryState>{} : SupplementaryState::Supletorio;
}

// A lone quimestre grade is halved into the year mean.
void classifyForSchool(const Record& subject)
{
    const YearGrades year = yearGradesOf(subject);
    const Code<SupplementaryState> exam = examCalledFor(year);
    subject.set(mates::pro_not, year.mean());
    subject.set(mates::suple_n, exam);
    // Only a subject that needs no exam gets its definitive grade now; for the others an earlier
    // one is cleared.
    subject.set(mates::pro_def, exam.isBlank() ? gradeAfterRecuperacion(subject, year) : Grade{});
    if (!year.complete())
        subject.set(mates::gracia_n, GraciaState::GradesMissing);
}

// Here a lone quimestre grade gives no year mean, and the gracia state is left to the approval.
void classifyForClass(const Record& subject)
{
    resetYearMean(subject);
    subject.set(mates::suple_n, examCalledFor(yearGradesOf(subject)));
}

View gradesByStudent(const Calculation& calculation, const Condition& where)
{
    return calculation.folder.select(tables::G_MATES, where, {mates::num_mat});
}

} // namespace

void classifyCourse(const Calculation& calculation, const QString& course)
{
    forEachRecord(calculation.progress, gradesByStudent(calculation, mates::curso == course),
                  classifyForSchool);
}

void classifySecondary(const Calculation& calculation)
{
    // Courses in "I" are classified too, though calculateSecondaryFinalAverages leaves them out.
    forEachRecord(calculation.progress, gradesByStudent(calculation, !startsWith(mates::curso, "P")),
                  classifyForSchool);
}

void classifyClass(const Calculation& calculation, const Condition& inClass)
{
    forEachRecord(calculation.progress, gradesByStudent(calculation, inClass), classifyForClass,
                  studentCodeAfter("Supletorio: "));
}

bool awaitsClassification(DataFolder& folder, const Condition& where)
{
    return static_cast<bool>(
        folder.open(tables::G_MATES).first(mates::suple_n == SupplementaryState::NotCalculated && where));
}

QStringList passComponentsOfPassedComposites(const Calculation& calculation)
{
    // In this order each composite comes just before its own components.
    const View subjects =
        calculation.folder.select(tables::G_MATES, Condition{isCompositeSubject} || isComponentSubject,
                                  {mates::num_mat, mates::cod_mat});
    QStringList students;
    Record composite;
    forEachRecord(calculation.progress, subjects, [&](const Record& subject) {
        if (isCompositeSubject(subject)) {
            composite = subject;
            return;
        }
        // The last composite seen is carried along, so the student codes must be compared;
        // otherwise one student's composite could pass the next one's components. A blank state
        // means that the composite needs no exam.
        const bool compositePassed = composite && composite[mates::num_mat] == subject[mates::num_mat]
                                     && composite.isBlank(mates::suple_n);
        // A supletorio mark already entered is never replaced.
        if (compositePassed && subject[mates::suple_n] == SupplementaryState::Supletorio
            && subject[mates::suple].missing()) {
            subject.set(mates::suple, passMark);
            // A student is listed once for each component passed, so his code can appear more than
            // once.
            students << subject[mates::num_mat];
        }
    });
    return students;
}

} // namespace tavorin
