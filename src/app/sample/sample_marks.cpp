/*
 * Makes up grades from one ability per student, so that his marks in different subjects resemble
 * each other. beginStudent throws that ability and decides how many quimestres he attended;
 * enterGrades and enterInitialGrades read both, so it must be called first for each student. The
 * dice are shared by all the students, so one more or one fewer throw changes every mark after it.
 */
#include "app/sample/sample_marks.h"

#include "app/sample/sample_school.h"
#include "core/rules/course.h"
#include "core/rules/grading.h"
#include "core/rules/tables/grade_records.h"

namespace tavorin {

// Moves the level by up to 0.90 either way, keeps it from 1.00 to 10.00 and rounds down to a
// multiple of 0.05: 833 with a throw of 50 is 883, which gives 8.80.
Grade SampleMarks::near(int level)
{
    return Grade::fromHundredths(std::clamp(level + dice_.between(-90, 90), 100, 1000) / 5 * 5);
}

// The chance of an A grows with ability: at 900 it is 112 - 45 = 67 %, at 470 only 13 %. Of the
// rest, 85 % are B.
QString SampleMarks::letter()
{
    return dice_.chance(ability_ / 8 - 45) ? "A" : dice_.chance(85) ? "B" : "C";
}

void SampleMarks::beginStudent(const Record& student)
{
    // In all, 88 % are good students, 9 % just pass (75 % of the other 12) and 3 % are weak.
    ability_ = dice_.chance(88)   ? dice_.between(790, 960)
               : dice_.chance(75) ? dice_.between(700, 780)
                                  : dice_.between(470, 660);
    // A view into quimestres, not a copy: both, or just the first when reti is filled.
    attended_ = std::span{quimestres}.first(student.isBlank(estno::reti) ? 2 : 1);
    enterEarlierYears(student);
    if (student[estno::curso] == u"D3")
        enterGraduation(student);
}

// The last course's grades of graduation, as the secretariat types them: his research work, his
// participation and its field of action, and the national exam. No throw of the dice, so that the other
// students' marks stay as they were.
void SampleMarks::enterGraduation(const Record& student)
{
    const QStringList fields{"EDUCACIÓN AMBIENTAL", "EDUCACIÓN VIAL", "SALUD Y BIENESTAR"};
    const Grade grade = std::max(passMark, Grade::fromHundredths(ability_ / 5 * 5));
    student.set(estno::nota6, grade);
    student.set(estno::nota8, std::min(grade + Grade::fromHundredths(50), Grade::fromHundredths(1000)));
    student.set(estno::campo_a, fields[ability_ % fields.size()]);
    student.set(estno::pro_gra, std::max(passMark, grade - Grade::fromHundredths(40)));
}

void SampleMarks::enterEarlierYears(const Record& student)
{
    // Grades 8 to 12 are B1 to D2.
    const int present = static_cast<int>(allCourses().indexOf(student[estno::curso])) - 1;
    // Every earlier year was graded on ten points, so each average is also its own ten-point value, as
    // the conversion of "Promedios Anteriores" would leave it: the graduation records read those.
    for (int grade = 2; grade < present; ++grade) {
        // In B1 present is 8, so grades 2 to 7 are filled and grade 7 falls in the year before
        // firstYear. In the lowest courses the loop does not run.
        const int year = SampleSchool::firstYear - (present - grade);
        const Grade average = std::max(passMark, near(ability_));
        // Up to grade 7 the fields are numbered by grade, from grade 8 they start again at 1:
        // grade 10 goes to nota(3). No average is below the pass mark.
        student.set(grade <= 7 ? estno::pri(grade) : estno::nota(grade - 7), average);
        student.set(grade <= 7 ? estno::pri_1(grade) : estno::nota_1(grade - 7), average);
        student.set(grade <= 7 ? estno::pri_a(grade) : estno::nota_a(grade - 7),
                    QString{"%1-%2"}.arg(year).arg(year + 1));
    }
}

void SampleMarks::enterPartial(const Record& record, Period period, int level)
{
    // The count is read from the record, so the record must be described before grades are
    // entered.
    const int count = record[mates::componentCount(period.quimestre)];
    Components components;
    for (int number = 1; number <= 5; ++number)
        if (usesComponent(count, number))
            record.set(mates::component(period, number), components[number - 1] = near(level));
    record.set(mates::partial(period), partialAverage(components, count));

    // Braces fix the order of the three throws, from left to right.
    const std::array criteria{letter(), letter(), letter()};
    for (int number = 1; number <= 3; ++number)
        record.set(mates::criterion(period, number), criteria[number - 1]);
    record.set(mates::behaviour(period), letterOfCriteria(criteria));

    // The absences of a partial are also added to the quimestre's total, so entering the same
    // partial twice would count them twice there.
    const auto miss = [&](const IntField& ofPartial, const IntField& ofQuimestre) {
        if (!dice_.chance(8))
            return;
        record.set(ofPartial, dice_.between(1, 2));
        record.set(ofQuimestre, record[ofQuimestre] + record[ofPartial]);
    };
    miss(mates::justified(period), mates::justified(period.quimestre));
    if (ability_ < 850)
        miss(mates::unjustified(period), mates::unjustified(period.quimestre));
}

void SampleMarks::enterGrades(const Record& record)
{
    const int level = ability_ + dice_.between(-70, 70);
    for (const Quimestre quimestre : attended_) {
        for (const Period period : partialsOf(quimestre))
            enterPartial(record, period, level);
        record.set(mates::exam(quimestre), near(level));
        // Computed from the record, so the partials and the exam must be in it by now.
        record.set(mates::quimestreGrade(quimestre), quimestreGrade(record, quimestre));
    }
}

void SampleMarks::enterInitialGrades(const Record& record)
{
    constexpr std::array codes{"IN", "EP", "AD"};
    constexpr std::array finalMarks{inicial::iniciada, inicial::proceso, inicial::adquirida};
    int result = 0;
    for (const Quimestre quimestre : attended_) {
        int total = 0;
        for (int partial = 1; partial <= 4; ++partial) {
            const Period period{quimestre, partial};
            const Grade mark = near(ability_);
            // 0 below the pass mark, 1 from there, 2 from 8.25 up; it is the index into codes.
            const int rank = mark.passing() + (mark >= 8.25_grade);
            total += rank;
            record.set(inicial::code(period), codes[rank]);
            if (!period.isExam())
                record.set(inicial::behaviour(period), letter());
        }
        // The mean of the four ranks, with halves rounded up: ranks 2, 2, 1 and 1 give (6 + 2) / 4
        // = 2, while 2, 1, 1 and 1 give 7 / 4 = 1.
        result = (total + 2) / 4;
        record.set(inicial::result(quimestre), codes[result]);
    }
    // The final mark is that of the last quimestre, and is left out for one who did not attend
    // both.
    if (attended_.size() == quimestres.size())
        record.set(finalMarks[result], "X");
}

} // namespace tavorin
