/*
 * Builds grade records for the calculation tests and reads them back as short texts. The free
 * functions turn lists of marks into field values, operator+ joins such lists, and grades() or
 * year() writes them into a record for a student.
 */
#include "support/gradebook.h"

namespace tavorin {

Record Gradebook::student(const QString& placement, const FieldValues& values)
{
    return addStudent("MORA VERA", "ANA", placement, values);
}

Record Gradebook::grades(const Record& student, const QString& cod_mat, const FieldValues& values)
{
    // The subject is added at its first use and found again afterwards, so several students can
    // share one code.
    const Record known = run.open(tables::G_MATER).first(mater::cod_mat == cod_mat);
    return addGrades(student, known ? known : addSubject(cod_mat, "MATERIA " + cod_mat), values);
}

Record Gradebook::year(const Record& student, const QString& cod_mat, Grade first, Grade second,
                       const FieldValues& more)
{
    using namespace mates;
    // The mean is worked out here, so 8 and 6 store 7 without running the calculation.
    return grades(student, cod_mat,
                  FieldValues{{nota1, first}, {nota2, second}, {pro_not, (first + second) / 2}, {suple_n, ""}}
                      + more);
}

FieldValues operator+(FieldValues a, const FieldValues& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

FieldValues components(Period period, const std::array<Grade, 5>& marks)
{
    FieldValues values;
    int number = 0;
    for (const Grade mark : marks)
        values.emplace_back(mates::component(period, ++number), mark);
    return values;
}

// The exam is the last mark: {7, 8, 9, 10} puts 7 in the first partial and 10 in the exam.
FieldValues partialsAndExam(Quimestre quimestre, const std::array<Grade, 4>& marks)
{
    FieldValues values{{mates::exam(quimestre), marks.back()}};
    for (const Period period : partialsOf(quimestre))
        values.emplace_back(mates::partial(period), marks[period.partial - 1]);
    return values;
}

FieldValues partialLetters(const QString& letters)
{
    FieldValues values;
    // Codes start at 1, so the first letter goes to the period with code 1. A shorter text leaves
    // the later periods out.
    int code = 0;
    for (const QChar letter : letters)
        values.emplace_back(mates::behaviour(Period::fromCode(++code)), QString{letter});
    return values;
}

QString held(const Record& record, const Fields& fields)
{
    QStringList texts;
    for (const AnyField& field : fields) {
        // The "_" is put in for types other than Logical and Number: a blank flag shows whatever
        // flag() gives, and a blank number whatever toString() gives.
        const Value value = record.value(field);
        if (field.type == FieldType::Logical)
            texts << (value.flag() ? "true" : "false");
        else if (field.type == FieldType::Number)
            texts << value.number().toString();
        else
            texts << (value.isBlank() ? "_" : value.text());
    }
    return texts.join(u' ');
}

} // namespace tavorin
