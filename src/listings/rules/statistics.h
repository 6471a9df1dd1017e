#pragma once

#include "core/rules/tables/students.h"
#include "platform/tables/view.h"

#include <optional>

// What the statistics count: the level of each student, his age, and the rows that each statistic
// hands to its layouts, which do the counting themselves.
namespace tavorin {

// The level that statistics and exports sort by: "1" for the initial level and grades 1 to 7, "2"
// for grades 8 to 10, "3" for bachillerato, blank for a student who is not enrolled. An enrolled
// student of any other course keeps what he had.
QString levelOrderOf(const Record& student);

// Writes the level of every student, enrolled or not, one record after another. False when another
// desktop held a record or the table, and the walk stopped there.
bool writeLevelOrders(const Table& students);

// The age in years on `day`, rounded to `decimals`. None without a birth date, and none from 100
// years up, which no age field holds.
std::optional<Decimal> ageOn(QDate birth, QDate day, Decimal daysInYear, int decimals);

// Whether the student has his birthday on that day: day and month, whatever the year.
bool hasBirthdayOn(QDate birth, QDate day);

namespace statistics {

// The copy that "Estadisticas Varios" browses, and the fields it writes to its spreadsheet file.
inline constexpr DecimalField edad{"edad", 4, 1};
Fields copyFields();
inline constexpr Schema browsed{"estadistica", copyFields};
Table enrolledCopy(const Table& students, QDate today);

// The age work table: `anos` is the age on the chosen day, `anis` the same as text of six.
inline constexpr DecimalField anos{"anos", 6, 3};
inline constexpr TextField anis{"anis", 6};
Fields ageFields();
inline constexpr Schema ageTable{"edades", ageFields};
Table agesOn(const Table& students, QDate day);

// The results of one level, by the first letter of its courses. With the make-ups, the students
// who are withdrawn stay out and the exams they sat come along.
Table results(const Table& students, const QString& levelLetter, bool withMakeUps);
Fields resultFields();
Fields makeUpFields();
inline constexpr Schema resultTable{"resultados", resultFields};
inline constexpr Schema makeUpTable{"examenes", makeUpFields};

// Those enrolled and attending who have their birthday on that day.
Table birthdays(const Table& students, QDate day);
Fields birthdayFields();
inline constexpr Schema birthdayTable{"cumpleanos", birthdayFields};

// The enrolled students, each with his level; `ofCampus` blank for every campus.
Table enrolment(const Table& students, const QString& ofCampus);

} // namespace statistics
} // namespace tavorin
