/*
 * Makes the changes to students that reach further than one record: into the grade records kept
 * under the same code, or across all students. changeClass and copyWithdrawalToGrades both go
 * through setInGradeRecords, which writes one field into each matching record of G_MATES.
 * changeStudentCode and replaceInNames can refuse; they say so in their return value, before
 * anything is written.
 */
#include "students/rules/student_edits.h"

#include "core/rules/indexes.h"
#include "core/rules/tables/grade_records.h"
#include "core/rules/tables/subjects.h"

#include <QRegularExpression>

namespace tavorin {
namespace {

using estno::num_mat;

// The link is the code that the student has at the time of the call. A student without records in
// G_MATES gives an empty batch.
void setInGradeRecords(DataFolder& folder, const Record& student, const AnyField& field, const Value& value)
{
    const View grades = folder.select(tables::G_MATES, num_mat == student[num_mat]);
    WriteBatch batch{grades.table()};
    for (const Record record : grades)
        record.setValue(field, value);
    batch.commit();
}

} // namespace

bool hasGradeRecords(DataFolder& folder, const QString& code)
{
    // A table that the folder does not have counts as holding no grades, and is not opened.
    return std::ranges::any_of(std::array{tables::G_MATES, tables::G_INICIAL}, [&](const Schema& table) {
        return folder.has(table) && folder.open(table).first(num_mat == code);
    });
}

std::optional<QString> changeStudentCode(DataFolder& folder, const Record& student, const QString& code)
{
    if (!QRegularExpression{"^[0-9]{4}-[0-9]{4}$"}.match(code).hasMatch())
        return "El código debe tener la forma 9999-9999: " + code;
    if (hasGradeRecords(folder, student[num_mat]))
        return "No se puede cambiar el código de un estudiante que ya tiene registros de notas";

    // A deleted student leaves his grades behind, and nobody must inherit them.
    const bool gradesLeft = hasGradeRecords(folder, code);
    // Taken before looking for another owner and held until the code is written, so that no other
    // desktop can take it in between.
    const TableLock lock{student.table()};
    if (gradesLeft || student.table().first(num_mat == code))
        return "El código ya pertenece a otro estudiante: " + code;
    student.set(num_mat, code);
    return {};
}

void changeClass(DataFolder& folder, const Record& student, const ClassChange& change)
{
    setInGradeRecords(folder, student, mates::paral, change.paral);
    student.set(estno::curso, change.curso);
    student.set(estno::paral, change.paral);
    student.set(estno::espec, change.espec);
}

Record specialtyOf(const Table& specialties, const Record& student)
{
    if (student.isBlank(estno::curso))
        return {};
    // The symbol is the course followed by the specialty: course "5" with specialty "B" is sought
    // as "5B". A blank specialty seeks the course alone.
    return specialties.first(espec::simbolo == student[estno::curso] + student[estno::espec]);
}

View specialtiesOffered(const Table& specialties, const QString& curso, const QString& cod_ext)
{
    const Condition inCampus = cod_ext.isEmpty() ? Condition{} : espec::cod_ext == cod_ext;
    return View{specialties, startsWith(espec::simbolo, curso) && inCampus, {espec::simbolo}};
}

void setWithdrawal(const Record& student, const Code<Withdrawal>& code, QDate today)
{
    student.set(estno::reti, code);
    if (code.isBlank()) {
        student.set(estno::fec_ret, {});
        student.set(estno::observa, {});
    } else if (student.isBlank(estno::fec_ret)) {
        // Only a missing date is filled in, so correcting the code later does not move the
        // withdrawal to that day.
        student.set(estno::fec_ret, today);
    }
}

void copyWithdrawalToGrades(DataFolder& folder, const Record& student)
{
    // The grades should receive the code that is on file, not an older copy in memory.
    student.reload();
    setInGradeRecords(folder, student, mates::reti, student[estno::reti]);
}

bool replaceInNames(DataFolder& folder, const TextField& field, const QString& sought,
                    const QString& replacement)
{
    const auto students = folder.tryOpen(tables::G_ESTNO);
    if (!students)
        return false;
    // Needed up to the end, because the indexes of the table are written anew after the names have
    // changed.
    const Exclusive alone{*students};
    if (!alone)
        return false;

    // Every text contains the empty one, and replacing that would put the replacement between all
    // the letters. An empty search therefore selects nobody.
    const auto holdsIt = [&](const Record& student) {
        return !sought.isEmpty() && student[field].contains(sought);
    };
    const View changing{*students, holdsIt};
    WriteBatch batch{*students};
    for (const Record student : changing)
        student.set(field, student[field].replace(sought, replacement));
    batch.commit();
    writeIndexes(folder, tables::G_ESTNO);
    return true;
}

} // namespace tavorin
