/*
 * Changes one student's record at the end of the year. promoteOrHoldBack moves the student up a
 * course or counts a repeated year, and clearYearlyFields then empties what belonged to the closed
 * year. The order matters: the first reads the result and the average that the second wipes.
 * Committing the changes is left to the caller.
 */
#include "maintenance/rules/promotion.h"

#include "core/rules/course.h"
#include "core/rules/tables/students.h"
#include "platform/tables/table.h"

namespace tavorin {

namespace {

// The youngest go on whatever their result.
bool isPromoted(const Record& student)
{
    return student[estno::ap_re] == Result::Approved
           || QStringList{"I1", "I2", "P1"}.contains(student[estno::curso]);
}

// Stores the year's average and the year itself in the fields for the course just finished. It
// reads the course from the record, so it has to run before promote() changes it.
void keepYearAverage(const Record& student, const QString& closedYear)
{
    const auto keep = [&](const GradeField& average, const TextField& year) {
        student.set(average, student[estno::aprov]);
        student.set(year, closedYear);
    };
    const QString course = student[estno::curso];
    // P2 is at index 0 and gives 2, P7 gives 7. A course outside the range has index -1, gives 1
    // and is skipped.
    if (const int grade = static_cast<int>(coursesBetween("P2", "P7").indexOf(course)) + 2; grade >= 2)
        keep(estno::pri(grade), estno::pri_a(grade));
    // Here B1 gives 1 and D2 gives 5, while an index of -1 gives 0. P1 and D3 match neither range,
    // so their average is not kept.
    if (const int year = static_cast<int>(coursesBetween("B1", "D2").indexOf(course)) + 1; year >= 1)
        keep(estno::nota(year), estno::nota_a(year));
}

void promote(const Record& student, const QString& closedYear, const QString& schoolName)
{
    const QString course = student[estno::curso];
    const bool graduates = course == "D3";
    student.set(estno::matri, Enrolment::Ended);
    student.set(estno::veces, 0);
    student.set(estno::mat_auto, graduates ? YesNoWord::No : YesNoWord::Yes);
    // With an unknown course there is no next one to move to: only the enrolment fields above
    // change.
    if (!allCourses().contains(course))
        return;

    keepYearAverage(student, closedYear);
    student.set(estno::curso, nextCourse(course));
    if (!graduates)
        student.set(estno::plantel, schoolName);
    // Leaving P7 empties the five averages that B1 to D2 will fill from now on.
    if (course == "P7")
        for (int year = 1; year <= 5; ++year)
            student.set(estno::nota(year), {});
    if (course == "B3") // Bachillerato's parallels go by specialty.
        student.set(estno::paral, "");
}

void holdBack(const Record& student)
{
    student.set(estno::matri, Enrolment::HeldBack);
    student.set(estno::mat_auto, YesNoWord::No);
    // The course stays the same. When the count would no longer fit its field, it keeps its
    // present value.
    if (const int times = student[estno::veces] + 1; student.fits(estno::veces, times))
        student.set(estno::veces, times);
}

Fields yearlyFields()
{
    using namespace estno;
    Fields fields{folio, fec_mat, reti,    fec_ret, mat_condic, ini_cambio, cod_ext_p, grupo,
                  aprov, aprov1q, aprov2q, aprov_q, ap_su,      not_def,    p_der,     estno::faltas,
                  comp1, comp2,   c1f,     c2f,     compor,     val_pag,    val_des};
    for (const Period partial : allPartials)
        fields.insert(fields.end(), {behaviour(partial), lateArrivals(partial)});
    return fields;
}

} // namespace

void promoteOrHoldBack(const Record& student, const QString& closedYear, const QString& schoolName)
{
    if (isPromoted(student))
        promote(student, closedYear, schoolName);
    else
        holdBack(student);
}

// Numbers become 0, logical fields false and the rest empty. The list of fields is built once and
// reused for each student.
void clearYearlyFields(const Record& student)
{
    static const Fields yearly = yearlyFields();
    const Table table = student.table();
    for (const AnyField& field : yearly) {
        if (table.has(field)) // A school's own table may lack the fee amounts.
            student.setValue(field, field.type == FieldType::Number    ? Value{0}
                                    : field.type == FieldType::Logical ? Value{false}
                                                                       : Value{});
    }
    student.set(estno::sta_col, Standing::Active);
    // Everyone starts the new year with this result, so a promotion decided after this point would
    // hold back all but the youngest.
    student.set(estno::ap_re, Result::Failed);
}

} // namespace tavorin
