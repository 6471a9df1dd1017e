/*
 * Averages behaviour letters by turning them into points and back. Subjects give the student's
 * partial letters, the third partial becomes the quimestre letter, and two quimestre letters give
 * the year letter. Each step reads what the one before stored, so the separate calculations must
 * be run in that order. The class calculation does all the steps in one call and is stricter about
 * missing partials.
 */
#include "grades/calculations/rules/behaviour.h"

#include "core/rules/class_lists.h"
#include "core/rules/course.h"
#include "core/rules/grading.h"
#include "core/rules/procedures.h"
#include "core/rules/tables/grade_records.h"

#include <algorithm>

namespace tavorin {

namespace {

QString meanLetter(const QStringList& letters)
{
    int points = 0;
    for (const QString& letter : letters)
        points += c_val(letter);
    // The division is between integers and drops the fraction, so 9 points over 2 letters count as
    // 4. Without letters the result is empty, which also avoids dividing by zero.
    return letters.isEmpty() ? QString{} : c_CHR(points / letters.size()).trimmed();
}

// The letters from "A" to "E" that these subjects hold in a field.
QStringList lettersIn(Subjects subjects, const TextField& field)
{
    QStringList letters;
    for (const Record& subject : subjects)
        if (const QString letter = subject[field]; isBehaviourLetter(letter))
            letters << letter;
    return letters;
}

void storePartialLetters(const Record& student, Subjects counted, Quimestre quimestre)
{
    for (const Period period : partialsOf(quimestre)) {
        const QStringList letters = lettersIn(counted, mates::behaviour(period));
        // One missing or invalid letter empties the partial: with five counted subjects and four
        // letters, nothing is averaged. An old letter is overwritten in that case too.
        student.set(estno::behaviour(period),
                    letters.size() == std::ssize(counted) ? meanLetter(letters) : QString{});
    }
}

using PartialLetter = const TextField& (*)(Period);

// Passing the field as a function lets the same code serve the student's record and the subject's.
// A blank third partial is returned as it is.
QString thirdPartialLetter(const Record& record, PartialLetter field, Quimestre quimestre)
{
    return record[field({quimestre, 3})];
}

// The third partial counts only when no partial of the quimestre is blank; the earlier ones are
// required but do not affect the letter.
QString thirdPartialLetterIfComplete(const Record& record, PartialLetter field, Quimestre quimestre)
{
    const auto isBlank = [&](Period period) { return record.isBlank(field(period)); };
    return std::ranges::any_of(partialsOf(quimestre), isBlank) ? QString{}
                                                               : thirdPartialLetter(record, field, quimestre);
}

// The flag is kept for each quimestre, so fixing the letter of one leaves the other open to
// recalculation. Subjects have no such check and are always overwritten.
void storeUnlessFixed(const Record& student, Quimestre quimestre, const QString& letter)
{
    if (!student[estno::behaviourFixed(quimestre)])
        student.set(estno::behaviour(quimestre), letter);
}

// Nothing is returned while either quimestre lacks its letter, so callers can tell an unfinished
// year from a calculated one.
std::optional<QString> yearLetter(const QString& first, const QString& second)
{
    if (first.isEmpty() || second.isEmpty())
        return std::nullopt;
    return meanLetter({first, second});
}

void storeYearLetterOfQuimestres(const Record& student)
{
    student.set(estno::compor, yearLetter(student[estno::comp1], student[estno::comp2]).value_or(""));
}

// The year letter is a mean of means: each counted subject first gets its own in `comp0`, then
// these are averaged, and fractions are dropped both times. The student's own quimestre letters
// are not used, so a fixed one has no effect here.
void storeYearLetterOfSubjects(const Record& student, Subjects subjects)
{
    const std::vector counted = those(subjects, isCountedSubject);
    QStringList letters;
    for (const Record& subject : counted) {
        const std::optional letter = yearLetter(subject[mates::behaviour(Quimestre::First)],
                                                subject[mates::behaviour(Quimestre::Second)]);
        subject.set(mates::comp0, letter.value_or(""));
        if (letter)
            letters << *letter;
    }
    // A single counted subject without a year letter leaves the student without one.
    student.set(estno::compor, letters.size() == std::ssize(counted) ? meanLetter(letters) : QString{});
}

// The two conditions are separate because they select from different tables. The subjects are not
// limited to those of the selected students, and a blank third partial empties the quimestre
// letter.
void copyThirdPartial(const Calculation& calculation, Quimestre quimestre, const Condition& students,
                      const Condition& subjects)
{
    const auto toStudent = [&](const Record& student) {
        storeUnlessFixed(student, quimestre, thirdPartialLetter(student, estno::behaviour, quimestre));
    };
    const auto toSubject = [&](const Record& subject) {
        subject.set(mates::behaviour(quimestre), thirdPartialLetter(subject, mates::behaviour, quimestre));
    };
    forEachRecord(calculation.progress, enrolledByCode(calculation.folder, students), toStudent,
                  [](const Record&) { return "espere ... ordenando estudiantes"; });
    forEachRecord(calculation.progress, calculation.folder.select(tables::G_MATES, subjects), toSubject,
                  [](const Record&) { return "espere ... ordenando materias"; });
}

// Also used to select from G_MATES, so it may only test fields that both tables have.
Condition inInitialCourse()
{
    return estno::curso == "I1" || estno::curso == "I2" || estno::curso == "P1";
}

} // namespace

void calculatePartialBehaviour(const Calculation& calculation, Quimestre quimestre)
{
    const auto fromSecondGrade = [](const Record& student) {
        return !hasInitialRecords(student[estno::curso]);
    };
    forEachStudent(calculation, enrolledByCode(calculation.folder, attending() && fromSecondGrade),
                   [&](const Record& student, Subjects subjects) {
                       storePartialLetters(student, those(subjects, isCountedSubject), quimestre);
                   });
}

void calculateInitialPartialBehaviour(const Calculation& calculation, Period period, bool onlyEntered)
{
    const View students = enrolledByCode(calculation.folder, attending() && inInitialCourse());
    // These letters are kept in G_INICIAL, so the records are grouped by student here before the
    // pass over the students.
    const SubjectsByStudent records{calculation.folder.open(tables::G_INICIAL), students};
    forEachRecord(calculation.progress, students, [&](const Record& student) {
        const Subjects subjects = records.of(student);
        const QStringList letters = lettersIn(subjects, inicial::behaviour(period));
        // With three letters in five subjects, `onlyEntered` averages the three; without it the
        // student keeps the letter he had, where storePartialLetters would empty it. If
        // `onlyEntered` finds no letter at all, the field is emptied.
        if (onlyEntered || letters.size() == std::ssize(subjects))
            student.set(estno::behaviour(period), meanLetter(letters));
    });
}

void calculateQuimestreBehaviour(const Calculation& calculation, Quimestre quimestre)
{
    // The empty conditions set no limit by course or attendance, unlike the variant for the
    // initial courses.
    copyThirdPartial(calculation, quimestre, {}, {});
}

void calculateInitialQuimestreBehaviour(const Calculation& calculation, Quimestre quimestre)
{
    copyThirdPartial(calculation, quimestre, attending() && inInitialCourse(), inInitialCourse());
}

void calculateYearBehaviour(const Calculation& calculation)
{
    forEachRecord(calculation.progress, enrolledByCode(calculation.folder, attending()),
                  storeYearLetterOfQuimestres);
}

void calculateInitialYearBehaviour(const Calculation& calculation)
{
    // Wider than inInitialCourse, since it takes in every course that begins with "I".
    const Condition initial = estno::curso == "P1" || startsWith(estno::curso, "I");
    forEachRecord(calculation.progress, enrolledByCode(calculation.folder, attending() && initial),
                  storeYearLetterOfQuimestres);
}

// The order of the three passes matters. The first stores the student's partials and takes his
// quimestre letters from them, the second fills the subjects' quimestre letters, and the third
// needs those for the year.
void calculateClassBehaviour(const Calculation& calculation, const Condition& inClass)
{
    const View students = enrolledByCode(calculation.folder, attending() && inClass);
    const View grades = calculation.folder.select(tables::G_MATES, inClass);
    forEachStudent(calculation, students, [](const Record& student, Subjects subjects) {
        for (const Quimestre quimestre : quimestres) {
            storePartialLetters(student, those(subjects, isCountedSubject), quimestre);
            storeUnlessFixed(student, quimestre,
                             thirdPartialLetterIfComplete(student, estno::behaviour, quimestre));
        }
    });
    // This goes over all the grade records of the class, including those of subjects that are not
    // counted and of students who no longer attend.
    forEachRecord(calculation.progress, grades, [](const Record& subject) {
        for (const Quimestre quimestre : quimestres)
            subject.set(mates::behaviour(quimestre),
                        thirdPartialLetterIfComplete(subject, mates::behaviour, quimestre));
    });
    forEachStudent(calculation, students, storeYearLetterOfSubjects);
}

} // namespace tavorin
