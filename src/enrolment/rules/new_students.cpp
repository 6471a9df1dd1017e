/*
 * Stores new students from scratch, from an applicant or from the primary school's table, and
 * picks their codes. A code is the school year, a hyphen and four digits; the next one follows the
 * greatest in use and skips those with grade records. Choosing the code and appending the record
 * happen under one table lock, so that two desktops cannot take the same code. The photo is handed
 * over by a separate call, once the student has his code.
 */
#include "enrolment/rules/new_students.h"

#include "core/rules/tables/applicants.h"
#include "enrolment/rules/student_sheet.h"
#include "platform/base/files.h"
#include "students/rules/student_edits.h"

namespace tavorin {
namespace {

using namespace estno;

constexpr int highestNumber = 9999;

QString codeAfter(const QString& last, const QString& year)
{
    // Takes the four digits after the hyphen: "2030-0017" leads to "2030-0018". A blank `last`
    // yields 0 and so starts the year at "2030-0001"; after 9999 the result is blank.
    const int number = last.mid(5, 4).toInt() + 1;
    return number > highestNumber ? QString{} : year + u'-' + QString::number(number).rightJustified(4, u'0');
}

// A deleted student's grade records stay under his code, and a newcomer must not inherit them.
QString freeCodeAfter(DataFolder& folder, const QString& last, const QString& year)
{
    QString code = codeAfter(last, year);
    // Ends at the first code without grade records, or at the blank code that means the year is
    // used up.
    while (!code.isEmpty() && hasGradeRecords(folder, code))
        code = codeAfter(code, year);
    return code;
}

Fields fieldsOfApplicant()
{
    return {cedula,  naciona, plantel,   tel_est,  ema_e,   fec_nac, lug_nac, provinc,  n_padre,
            ced_pad, nac_pad, pro_pad,   telefo_p, nivel_p, ema_p,   lug_t_p, estado_p, n_madre,
            ced_mad, nac_mad, pro_mad,   telefo_m, nivel_m, ema_m,   lug_t_m, estado_m, direcc1,
            direcc2, ciudad,  parroquia, telefo1,  telefo3, curso,   paral,   represe};
}

// Primary school ends with the seventh grade.
void startEighthGrade(const Record& student)
{
    // This has to run after the draft has been copied, or the draft's course and standing would
    // replace these.
    student.set(curso, "B1");
    student.set(sta_col, Standing::Active);
    student.copyFrom({}, {paral, veces, matri, fec_mat, folio});
}

} // namespace

QString lastStudentCode(const Table& students, const QString& beginning)
{
    QString last;
    // The codes are compared as text, which agrees with their numbers because of the leading
    // zeros: "2030-0099" comes before "2030-0100".
    for (const Record& student : View{students, startsWith(num_mat, beginning)})
        last = std::max(last, student[num_mat]);
    return last;
}

QString nextStudentCode(Run& run)
{
    const QString year = run.settings.firstYear();
    return freeCodeAfter(run.folder, lastStudentCode(run.open(tables::G_ESTNO), year), year);
}

Record addNewStudent(Run& run, const NewStudent& newcomer)
{
    const Table students = run.open(tables::G_ESTNO);
    // Held until the record is appended; released any earlier, another desktop could work out the
    // same code from the same table.
    const TableLock lock{students};
    const QString code = nextStudentCode(run);
    if (code.isEmpty())
        return {};
    return students.append([&](const Record& student) {
        student.set(num_mat, code);
        student.set(apellid, newcomer.apellid);
        student.set(nombres, newcomer.nombres);
        student.set(sexo, newcomer.sexo);
        student.set(sta_col, Standing::Active);
        // An applicant brings his own origin and family fields, so the defaults are filled in only
        // for a student typed in from nothing.
        if (newcomer.applicant)
            student.copyFrom(newcomer.applicant, fieldsOfApplicant());
        else
            fillOriginDefaults(run.settings, student);
    });
}

Record draftOfPrimaryStudent(Run& run, const Record& source)
{
    // The in-memory table takes the student table's fields, so the draft can hold whatever the
    // stored record will.
    return Table::inMemory(run.open(tables::G_ESTNO).fields()).append([&](const Record& draft) {
        draft.copyFrom(source);
    });
}

Record addPrimaryStudent(Run& run, const Record& draft, PrimaryCode choice)
{
    const Table students = run.open(tables::G_ESTNO);
    const TableLock lock{students};
    const QString year = run.settings.firstYear();

    // A carried-over code of this year counts among those already given.
    const QString last = std::max(lastStudentCode(students, year), lastStudentCode(draft.table(), year));
    const QString code = choice == PrimaryCode::Kept ? draft[num_mat] : freeCodeAfter(run.folder, last, year);
    // This matters above all for a kept code, which did not pass through freeCodeAfter().
    if (code.isEmpty() || students.first(num_mat == code) || hasGradeRecords(run.folder, code))
        return {};
    return students.append([&](const Record& student) {
        student.copyFrom(draft);
        student.set(num_mat, code);
        startEighthGrade(student);
    });
}

QString photoFile(const QString& name)
{
    return "fotos/" + files::plainName(name) + ".JPG";
}

bool handOverPhoto(const DataFolder& folder, const Record& applicant, const Record& student)
{
    const QString from = photoFile(QString::number(applicant[inscrip::num_ins]));
    const QString to = photoFile(student[num_mat]);
    if (!folder.has(from))
        return true;
    // Tested before the rename, so a photo already filed under the student's code is not replaced;
    // the applicant's stays where it was.
    if (folder.has(to))
        return false;
    files::rename(folder.path(from), folder.path(to));
    return true;
}

} // namespace tavorin
