/*
 * Checks the partial behaviour letters of a student and carries them into the quimestre letter,
 * unless that letter is marked as fixed.
 */
#include "grades/entry/rules/student_behaviour.h"

#include "core/rules/tables/students.h"
#include "grades/entry/rules/marks.h"

namespace tavorin {

namespace {

void setUnlessFixed(const Record& student, Quimestre quimestre, const QString& letter)
{
    if (!student[estno::behaviourFixed(quimestre)])
        student.set(estno::behaviour(quimestre), letter);
}

} // namespace

void leavePartialLetter(const Record& student, Period period)
{
    // The check comes first, so a letter that it blanks reaches the quimestre as a blank.
    keepBehaviourLetter(student, estno::behaviour(period));
    if (period.partial == 3)
        setUnlessFixed(student, period.quimestre, student[estno::behaviour(period)]);
}

void calculateQuimestreLetters(const View& students, Quimestre quimestre)
{
    for (const Record student : students) {
        QString letter;
        for (const Period period : partialsOf(quimestre)) {
            // The last partial's letter wins, provided none is missing: A, B, C gives C, while A,
            // blank, C gives a blank.
            letter = student[estno::behaviour(period)];
            if (letter.isEmpty())
                break;
        }
        setUnlessFixed(student, quimestre, letter);
    }
}

} // namespace tavorin
