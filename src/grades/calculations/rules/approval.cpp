/*
 * Decides each student's year result from the grades of his subjects and writes it into the
 * records. In the secondary courses every subject is reduced to an outcome, which gives its
 * definitive grade and gracia state, and the outcomes together give the result. In the P courses
 * the year grades are written first and the student is then tested on his average. The secondary
 * path reads `pro_not` without calculating it, so the year means must be up to date beforehand.
 */
#include "grades/calculations/rules/approval.h"

#include "core/rules/tables/grade_records.h"
#include "grades/calculations/rules/averages.h"
#include "grades/calculations/rules/student_averages.h"

#include <algorithm>

namespace tavorin {

namespace {

using enum Result;

// How a subject's year ended. The exams stand in the order in which they are sat.
enum class Outcome { Incomplete, Passed, BySupletorio, ByRemedial, ByGracia, Lost };

// A missing quimestre grade makes the subject Incomplete whatever its exams say. After that the
// first passing mark decides: with `pro_not` and `suple` failing and `remedial` passing, the
// outcome is ByRemedial and `gracia` is not looked at.
Outcome outcomeOf(const Record& subject, const YearGrades& year)
{
    using enum Outcome;
    if (!year.complete())
        return Incomplete;
    if (subject[mates::pro_not].passing())
        return Passed;
    if (subject[mates::suple].passing())
        return BySupletorio;
    if (subject[mates::remedial].passing())
        return ByRemedial;
    return subject[mates::gracia].passing() ? ByGracia : Lost;
}

Outcome outcomeOf(const Record& subject)
{
    return outcomeOf(subject, yearGradesOf(subject));
}

// A subject passed by a supplementary exam gets the bare pass mark, however high the exam mark
// was, and a lost one is left empty. The caller must keep Incomplete out, since it would also come
// out as the pass mark.
Grade definitiveGrade(const Record& subject, const YearGrades& year, Outcome outcome)
{
    if (outcome == Outcome::Passed)
        return gradeAfterRecuperacion(subject, year);
    return outcome == Outcome::Lost ? Grade{} : passMark;
}

// What `gracia_n` becomes; nothing leaves it as it was.
using Gracia = Code<GraciaState>;
using GraciaRule = std::optional<Gracia> (*)(Outcome);

std::optional<Gracia> graciaStateForSchool(Outcome outcome)
{
    if (outcome == Outcome::Incomplete)
        return GraciaState::GradesMissing;
    // This relies on the order of Outcome: ByGracia and Lost are its last two values, so both
    // become Candidate. The other passes get an empty state, which clears one left by an earlier
    // run.
    return outcome >= Outcome::ByGracia ? GraciaState::Candidate : Gracia{};
}

// Returning nothing and returning an empty state differ: an incomplete subject keeps the state it
// had, while a passed one has it cleared.
std::optional<Gracia> graciaStateForCourse(Outcome outcome)
{
    if (outcome == Outcome::Incomplete)
        return std::nullopt;
    return outcome == Outcome::Lost ? GraciaState::Candidate : Gracia{};
}

// Incomplete subjects keep their state, as over one course, but a pass by the gracia exam still
// counts as Candidate, as over the school.
std::optional<Gracia> graciaStateForClass(Outcome outcome)
{
    return outcome == Outcome::Incomplete ? std::nullopt : graciaStateForSchool(outcome);
}

// Writes each subject's definitive grade and gracia state, and gives the student's result.
Result settleSecondary(Subjects subjects, GraciaRule graciaState, Result whenAllPass)
{
    // A student without subjects cannot be approved. `whenAllPass` survives only if no subject is
    // lost or incomplete, so a missing behaviour letter gives way to either of these.
    Result result = subjects.empty() ? GradesMissing : whenAllPass;
    for (const Record& subject : subjects) {
        const YearGrades year = yearGradesOf(subject);
        const Outcome outcome = outcomeOf(subject, year);
        if (const std::optional state = graciaState(outcome))
            subject.set(mates::gracia_n, *state);
        // An incomplete subject keeps the `pro_def` it already had; every other outcome overwrites
        // it.
        if (outcome == Outcome::Incomplete)
            result = GradesMissing;
        else
            subject.set(mates::pro_def, definitiveGrade(subject, year, outcome));
        if (outcome == Outcome::Lost)
            result = Failed;
    }
    return result;
}

// Writes each subject's year mean and definitive grade. No single subject fails the student.
Result settlePrimary(Subjects subjects, Result whenComplete)
{
    Result result = subjects.empty() ? GradesMissing : whenComplete;
    // gradeYear writes as well as tests, so the loop goes on past an incomplete subject and the
    // remaining ones still get their grades.
    for (const Record& subject : subjects)
        if (!gradeYear(subject))
            result = GradesMissing;
    return result;
}

bool isWithdrawn(const Record& student)
{
    return !student.isBlank(estno::reti);
}

Result resultByBehaviour(const Record& student)
{
    return student.isBlank(estno::comp1) || student.isBlank(estno::comp2) ? BehaviourMissing : Approved;
}

void approveBySubjects(const Calculation& calculation, const Condition& where, GraciaRule graciaState)
{
    forEachStudent(calculation, enrolledByCode(calculation.folder, where),
                   [&](const Record& student, Subjects subjects) {
                       // For a withdrawn student settleSecondary is not called, so his subjects
                       // keep their definitive grades and gracia states.
                       student.set(estno::ap_re,
                                   isWithdrawn(student)
                                       ? Withdrawn
                                       : settleSecondary(subjects, graciaState, resultByBehaviour(student)));
                   });
}

// The test of a P course's mean, for a student who is approved so far. True when he still is.
bool passesOnMean(const Record& student, const std::optional<StudentAverages>& averages)
{
    // The result is read back from the record, so the caller must store `ap_re` first. A student
    // who is not approved leaves here with his averages untouched.
    if (student[estno::ap_re] != Approved)
        return false;
    if (averages && averages->definitive.passing())
        return true;
    // Empty averages replace the stored ones, so a student turned down by this test does not keep
    // those of an earlier run.
    student.set(estno::ap_re, GradesMissing);
    storeAverages(student, {}, {});
    return false;
}

bool usedRecuperacion(const Record& subject)
{
    const YearGrades year = yearGradesOf(subject);
    return year.complete() && year.recoveredBy(subject[mates::recupera]);
}

// An exam counts as sat only when the subject came as far as needing it.
void noteExamsSat(const Record& student, Subjects subjects)
{
    const auto note = [&](const CodeField<YesNoWord>& flag, const Condition& sat) {
        student.set(flag, std::ranges::any_of(subjects, std::cref(sat)) ? YesNoWord::Yes : YesNoWord::No);
    };
    // `exam` is copied because it ends with this call. `mark` is only referred to, so the field
    // passed in must outlive the condition.
    const auto sat = [](const GradeField& mark, Outcome exam) {
        return [&mark, exam](const Record& subject) {
            // With BySupletorio as `exam`, a mark counts for that outcome and each later one, Lost
            // included. It is ignored when the subject is Passed or Incomplete.
            return outcomeOf(subject) >= exam && subject[mark].entered();
        };
    };
    note(estno::recup, [](const Record& subject) {
        return outcomeOf(subject) == Outcome::Passed && usedRecuperacion(subject);
    });
    note(estno::suple, sat(mates::suple, Outcome::BySupletorio));
    note(estno::remed, sat(mates::remedial, Outcome::ByRemedial));
    note(estno::graci, sat(mates::gracia, Outcome::ByGracia));
}

// Only the year mean counts here: a student saved by a supletorio can have Approved in `ap_re` and
// BelowPassMark in `ap_su`.
Result resultBeforeExams(Subjects subjects)
{
    Result result = subjects.empty() ? GradesMissing : Approved;
    for (const Record& subject : subjects)
        if (const Outcome outcome = outcomeOf(subject); outcome != Outcome::Passed)
            result = outcome == Outcome::Incomplete ? GradesMissing : BelowPassMark;
    return result;
}

} // namespace

void approveSecondary(const Calculation& calculation)
{
    approveBySubjects(calculation, startsWith(estno::curso, "B") || startsWith(estno::curso, "D"),
                      graciaStateForSchool);
}

void approveCourse(const Calculation& calculation, const QString& course)
{
    approveBySubjects(calculation, estno::curso == course, graciaStateForCourse);
}

void approveSecondaryClass(const Calculation& calculation, const View& students, bool componentsMustPass)
{
    // Unless `componentsMustPass` is set, components are dropped before anything is settled. They
    // then get no definitive grade or gracia state and cannot fail the student.
    const Condition takesPart = componentsMustPass ? Condition{} : !Condition{isComponentSubject};
    const auto approve = [&](const Record& student, Subjects all) {
        if (isWithdrawn(student)) {
            student.set(estno::ap_re, Withdrawn);
            student.set(estno::ap_su, Withdrawn);
            student.set(estno::gracia, false);
            return;
        }
        const std::vector subjects = those(all, takesPart);
        student.set(estno::ap_re, settleSecondary(subjects, graciaStateForClass, Approved));
        student.set(estno::ap_su, resultBeforeExams(subjects));
        noteExamsSat(student, subjects);
    };
    forEachStudent(calculation, students, approve, studentCodeAfter("Aprobado / Reprobado: "));
}

void approvePrimary(const Calculation& calculation)
{
    const View students = enrolledByCode(calculation.folder, startsWith(estno::curso, "P"));
    forEachStudent(calculation, students, [&](const Record& student, Subjects subjects) {
        if (isWithdrawn(student))
            return student.set(estno::ap_re, Withdrawn);
        // settlePrimary writes the definitive grades that the averages are taken from, so it has
        // to come first.
        student.set(estno::ap_re, settlePrimary(subjects, resultByBehaviour(student)));
        const std::optional averages = averagesOrReport(calculation, student, subjects);
        // passesOnMean tests the mean of the definitive grades, but the average stored is that of
        // the two quimestres. It gives true only when `averages` holds a value, so the dereference
        // depends on this check.
        if (passesOnMean(student, averages))
            storeAverages(student, averages->quimestres, averages->quimestres.mean());
    });
}

// Unlike the batch above, this leaves out the components, gives a first-quimestre average before the
// year is complete, and lets a recuperación exam show in the final average.
void approvePrimaryClass(const Calculation& calculation, const View& students)
{
    forEachStudent(calculation, students, [&](const Record& student, Subjects all) {
        if (isWithdrawn(student))
            return student.set(estno::ap_re, Withdrawn);
        const std::vector subjects = those(all, !Condition{isComponentSubject});
        const Result result = settlePrimary(subjects, Approved);
        const bool recovered = std::ranges::any_of(subjects, usedRecuperacion);
        // Both results are stored before passesOnMean, which may still turn `ap_re` into
        // GradesMissing while `ap_su` stays as it is.
        student.set(estno::ap_re, result);
        student.set(estno::ap_su, result);
        student.set(estno::recup, recovered ? YesNoWord::Yes : Code<YesNoWord>{});

        const std::optional averages = averagesOrReport(calculation, student, subjects);
        // This comes before passesOnMean because that gives false while the year is incomplete.
        // One subject without `nota1` is enough to empty the average.
        student.set(estno::aprov1q,
                    averages && allHave(subjects, mates::nota1) ? averages->quimestres.first : Grade{});
        if (!passesOnMean(student, averages))
            return;
        if (recovered)
            student.set(estno::aprov, averages->definitive);
        else
            storeAverages(student, averages->quimestres, averages->quimestres.mean());
    });
}

} // namespace tavorin
