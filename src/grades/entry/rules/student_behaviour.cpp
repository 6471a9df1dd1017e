#include "grades/entry/rules/student_behaviour.h"

#include "core/rules/tables/students.h"
#include "grades/entry/rules/initial_levels.h"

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
    const TextField& field = estno::behaviour(period);
    const QString letter = acceptedLetter(student[field]);
    if (letter != student[field])
        student.set(field, letter);
    if (period.partial == 3)
        setUnlessFixed(student, period.quimestre, letter);
}

void leaveQuimestreLetter(const Record& student, Quimestre quimestre)
{
    const TextField& field = estno::behaviour(quimestre);
    const QString letter = acceptedLetter(student[field]);
    if (letter != student[field])
        student.set(field, letter);
}

void calculateQuimestreLetters(const View& students, Quimestre quimestre)
{
    for (const Record student : students) {
        QString letter;
        for (const Period period : partialsOf(quimestre)) {
            letter = student[estno::behaviour(period)];
            if (letter.isEmpty())
                break;
        }
        setUnlessFixed(student, quimestre, letter);
    }
}

} // namespace tavorin
