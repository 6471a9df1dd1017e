/*
 * Classifies students by level and age and prepares the rows for each statistic. The statistics
 * share one path: copyOf filters the students into a table in memory, and computed columns are
 * then written to that copy. writeLevelOrders is the exception, as it changes the table it is
 * given.
 */
#include "listings/rules/statistics.h"

#include "platform/base/error.h"

namespace tavorin {

using namespace estno;

QString levelOrderOf(const Record& student)
{
    // Tested before the course, so a student who is no longer enrolled gets a blank level whatever
    // his course.
    if (student[matri] != Enrolment::Enrolled)
        return {};
    const QString course = student[curso];
    if (course.startsWith(u'P') || course.startsWith(u'I'))
        return "1";
    if (course.startsWith(u'B'))
        return "2";
    if (course.startsWith(u'D'))
        return "3";
    // Returning the present value makes writeLevelOrders see no difference and leave the record
    // alone.
    return student[ord];
}

bool writeLevelOrders(const Table& students)
{
    try {
        // Records are numbered from 1, so the last number is the count itself.
        for (int number = 1; number <= students.recordCount(); ++number) {
            const Record student = students.record(number);
            if (student.isDeleted())
                continue;
            const QString level = levelOrderOf(student);
            // Only differences are written. After a walk that stopped halfway, a new one passes
            // over the records already done and writes what is left.
            if (level != student[ord])
                student.set(ord, level);
        }
    } catch (const Error& error) {
        // Only a busy file becomes a false result; other errors go on to the caller. Levels
        // written before the stop remain in the table.
        if (error.code() != ErrorCode::FileBusy)
            throw;
        return false;
    }
    return true;
}

std::optional<Decimal> ageOn(QDate birth, QDate day, Decimal daysInYear, int decimals)
{
    if (!birth.isValid())
        return std::nullopt;
    // The limit applies to the rounded age: 99.96 with one decimal becomes 100.0 and gives none,
    // but with three decimals it stays 99.960.
    const Decimal age = (Decimal{birth.daysTo(day)} / daysInYear).rounded(decimals);
    if (age >= Decimal{100})
        return std::nullopt;
    return age;
}

bool hasBirthdayOn(QDate birth, QDate day)
{
    // A birth on 29 February matches only a 29 February.
    return birth.isValid() && day.isValid() && birth.day() == day.day() && birth.month() == day.month();
}

namespace statistics {
namespace {

Table copyOf(const Table& students, const Fields& fields, const Condition& which, const QString& name)
{
    const Table copy = Table::inMemory(fields, name);
    copy.appendFrom(students, which);
    return copy;
}

const Condition enrolled = matri == Enrolment::Enrolled;
// Requires `reti` to hold its default code, so any other mark excludes the student, not just a
// final withdrawal.
const Condition attending = reti == Code<Withdrawal>{};

} // namespace

Fields copyFields()
{
    return {cod_ext, num_mat, apellid, nombres, curso,   espec, paral, fec_nac, naciona, provinc,
            matri,   veces,   mat_ord, represe, fec_mat, ap_re, folio, sexo,    cedula,  edad};
}

Table enrolledCopy(const Table& students, QDate today)
{
    const Table copy = copyOf(students, copyFields(), enrolled, "estadistica");
    for (int number = 1; number <= copy.recordCount(); ++number) {
        const Record row = copy.record(number);
        // A row without an age is still kept in the copy; only its `edad` is not written.
        if (const auto age = ageOn(row[fec_nac], today, 365.2421_dec, 1))
            row.set(edad, *age);
    }
    return copy;
}

Fields ageFields()
{
    return {num_mat, apellid, nombres, curso, espec, paral, sexo, fec_nac, veces, reti, matri, anos, anis};
}

Fields resultFields()
{
    return {num_mat, apellid, nombres, curso, espec, paral, sexo, reti, matri, ap_re};
}

Fields makeUpFields()
{
    // Built on resultFields, so a column added there also reaches the make-up table.
    Fields fields = resultFields();
    fields.insert(fields.end(), {ap_su, suple, remed, faltas});
    return fields;
}

Fields birthdayFields()
{
    return {num_mat, apellid, nombres, curso, espec, paral, sexo, fec_nac, veces, reti, matri};
}

Table agesOn(const Table& students, QDate day)
{
    const Table ages = copyOf(students, ageFields(), enrolled, "edades");
    for (int number = 1; number <= ages.recordCount(); ++number) {
        const Record row = ages.record(number);
        // Both columns come from the same rounded value, so the number and its text cannot
        // disagree.
        if (const auto age = ageOn(row[fec_nac], day, 365.2421_dec, 3)) {
            row.set(anos, *age);
            row.set(anis, age->toString(3).rightJustified(6));
        }
    }
    return ages;
}

Table results(const Table& students, const QString& levelLetter, bool withMakeUps)
{
    // An empty letter matches every course, since every string starts with the empty one.
    const Condition level = [=](const Record& student) { return student[curso].startsWith(levelLetter); };
    // Without the make-ups, `attending` is not asked for and withdrawn students are counted in the
    // results.
    return withMakeUps ? copyOf(students, makeUpFields(), enrolled && attending && level, "examenes")
                       : copyOf(students, resultFields(), enrolled && level, "resultados");
}

Table birthdays(const Table& students, QDate day)
{
    const Condition born = [=](const Record& student) { return hasBirthdayOn(student[fec_nac], day); };
    return copyOf(students, birthdayFields(), enrolled && attending && born, "cumpleanos");
}

Table enrolment(const Table& students, const QString& ofCampus)
{
    const Condition campus = [=](const Record& student) {
        return ofCampus.trimmed().isEmpty() || student[cod_ext] == ofCampus.trimmed();
    };
    // Copies all the student fields, because levelOrderOf reads `matri`, `curso` and `ord` from
    // the copied row. Every row here is enrolled, so its test for enrolment never blanks a level.
    const Table copy = copyOf(students, estno::fields(), enrolled && campus, "matriculados");
    for (int number = 1; number <= copy.recordCount(); ++number) {
        const Record row = copy.record(number);
        row.set(ord, levelOrderOf(row));
    }
    return copy;
}

} // namespace statistics
} // namespace tavorin
