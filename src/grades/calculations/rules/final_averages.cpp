/*
 * Gives students their averages, their gracia entitlement and, in the class run, their absence
 * totals. The school and course batches share calculateFinalAverages and differ only in the
 * condition and the gracia rule they pass to it; the class run goes through storeClassAverages and
 * totalAbsences instead. Both paths take their means from averagesOrReport and read the result in
 * `ap_re` as it stands, so that result has to be settled before they run.
 */
#include "grades/calculations/rules/final_averages.h"

#include "core/rules/class_lists.h"
#include "core/rules/tables/grade_records.h"
#include "grades/calculations/rules/student_averages.h"

#include <algorithm>

namespace tavorin {

namespace {

bool isApproved(const Record& student)
{
    return student[estno::ap_re] == Result::Approved;
}

// Components are left out, so a lost composite counts once and not again through its parts. Two
// matching subjects give false just as none does, and a subject whose state is not a known one
// never matches.
bool hasExactlyOne(Subjects subjects, std::initializer_list<GraciaState> graciaStates)
{
    return 1 == std::ranges::count_if(subjects, [&](const Record& subject) {
               const std::optional state = subject[mates::gracia_n].known();
               return state && std::ranges::find(graciaStates, *state) != graciaStates.end()
                      && !isComponentSubject(subject);
           });
}

// A subject that lacks a grade counts as lost, and the student's result is not looked at.
void entitleToGraciaInSchool(const Record& student, Subjects subjects)
{
    student.set(estno::gracia, hasExactlyOne(subjects, {GraciaState::Candidate, GraciaState::GradesMissing}));
}

// Here only approval takes an entitlement away.
void entitleToGraciaInCourse(const Record& student, Subjects subjects)
{
    // A student who is neither approved nor left with exactly one candidate keeps the entitlement
    // he had: with two candidates the field is not written.
    if (isApproved(student))
        student.set(estno::gracia, false);
    else if (hasExactlyOne(subjects, {GraciaState::Candidate}))
        student.set(estno::gracia, true);
}

void calculateFinalAverages(const Calculation& calculation, const Condition& where,
                            void (*entitleToGracia)(const Record&, Subjects))
{
    const View students = enrolledByCode(calculation.folder, attending() && where);
    forEachStudent(calculation, students, [&](const Record& student, Subjects subjects) {
        if (const std::optional averages = averagesOrReport(calculation, student, subjects))
            storeAverages(student, averages->quimestres,
                          isApproved(student) ? averages->definitive : Grade{});
        // Stands outside the `if`, so a student without counted subjects, whose averages have just
        // become 0, still has his entitlement decided.
        entitleToGracia(student, subjects);
    });
}

bool satAnyExam(const Record& student)
{
    // Whatever differs from `No` counts as an exam sat.
    const auto sat = [&](const CodeField<YesNoWord>& flag) { return student[flag] != YesNoWord::No; };
    return sat(estno::recup) || sat(estno::suple) || sat(estno::remed) || sat(estno::graci);
}

// Unlike the school-wide batches, this gives no average for a quimestre in which a subject lacks its
// grade, and takes the definitive grades only when an exam changed them.
void storeClassAverages(const Record& student, Subjects subjects, const StudentAverages& averages)
{
    const std::vector counted = those(subjects, isCountedSubject);
    // The averages passed in count a missing grade as 0: 9, 6 and a missing one make 5. Here that
    // quimestre stays empty instead.
    const YearGrades year{allHave(counted, mates::nota1) ? averages.quimestres.first : Grade{},
                          allHave(counted, mates::nota2) ? averages.quimestres.second : Grade{}};
    const Grade yearAverage = year.complete() ? year.mean() : Grade{};
    // With no exam sat, the final average is the mean of the two quimestre averages, and so is
    // empty when either is; after an exam it is the mean of the definitive grades.
    const Grade final = satAnyExam(student) ? averages.definitive : yearAverage;
    student.set(estno::aprov1q, year.first);
    student.set(estno::aprov2q, year.second);
    student.set(estno::aprov_q, yearAverage);
    student.set(estno::aprov, isApproved(student) ? final : Grade{});
}

void totalAbsences(const Record& student, Subjects subjects)
{
    for (const Record& subject : subjects) {
        int absences = 0;
        for (const Period period : allPartials)
            absences += subject[mates::unjustified(period)];
        // The total has to be stored before `faltas` is decided, because exceedsAllowedAbsences
        // reads it back from the subject.
        subject.set(mates::f_tot, absences);
    }
    student.set(estno::faltas, std::ranges::any_of(subjects, exceedsAllowedAbsences)
                                   ? YesNoWord::Yes
                                   : Code<YesNoWord>::stored("-"));
}

} // namespace

void calculateSecondaryFinalAverages(const Calculation& calculation)
{
    calculateFinalAverages(calculation, !startsWith(estno::curso, "I") && !startsWith(estno::curso, "P"),
                           entitleToGraciaInSchool);
}

void calculateCourseFinalAverages(const Calculation& calculation, const QString& course)
{
    // The codes "P0" and "P1" select nobody even when asked for by name, while another course in
    // "P" is calculated.
    calculateFinalAverages(calculation,
                           estno::curso == course && estno::curso != "P0" && estno::curso != "P1",
                           entitleToGraciaInCourse);
}

void calculateClassFinalAverages(const Calculation& calculation, const View& students)
{
    const auto calculate = [&](const Record& student, Subjects subjects) {
        // A student with `reti` filled in only has `faltas` emptied; his averages and absence
        // totals stay as they are.
        if (!student.isBlank(estno::reti))
            return student.set(estno::faltas, {});
        if (const std::optional averages = averagesOrReport(calculation, student, subjects))
            storeClassAverages(student, subjects, *averages);
        // Absences are totalled even when there are no averages. Components are skipped, so theirs
        // neither get a total nor mark the student.
        totalAbsences(student, those(subjects, !Condition{isComponentSubject}));
    };
    forEachStudent(calculation, students, calculate, studentCodeAfter("Aprovechamiento: "));
}

bool exceedsAllowedAbsences(const Record& subject)
{
    // Reaching the limit is still allowed: 10 absences against a limit of 10 give false, 11 give
    // true.
    return Decimal{subject[mates::f_tot]} > subject[mates::h_falta];
}

} // namespace tavorin
