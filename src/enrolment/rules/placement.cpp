/*
 * Checks a student's placement, and writes, annuls or moves his enrolment. Checking and writing
 * are separate: enrolDirectly() tests nothing, so a caller that wants the rules applied asks
 * placementRefusal() first, while the run over the marked students goes without. The debt check
 * reads the data folder of the year before and only reports; an Error raised there turns into a
 * warning.
 */
#include "enrolment/rules/placement.h"

#include "core/rules/class_lists.h"
#include "core/rules/course.h"
#include "core/rules/student.h"
#include "core/rules/tables/students.h"
#include "core/rules/tables/subjects.h"
#include "platform/base/error.h"

#include <QDir>

namespace tavorin {
namespace {

constexpr IntField num_pag{"num_pag", 4};

bool isCourse(const QString& code)
{
    // "P0" is accepted besides the courses that allCourses() lists.
    return code == u"P0" || allCourses().contains(code);
}

// The fee program may keep a code as text or as a number, which has no hyphen.
Condition paymentsOf(const QString& num_mat)
{
    // Both sides lose the hyphen, so "2030-0017" matches a payment kept as the number 20300017.
    return [digits = QString{num_mat}.remove(u'-')](const Record& payment) {
        return payment.value(estno::num_mat).text().trimmed().remove(u'-') == digits;
    };
}

bool lacksPayment(const Table& payments, const QString& num_mat, int number)
{
    const std::vector<Record> made = View{payments, paymentsOf(num_mat)}.records();
    // He lacks the payment only when he has payments on file and none bears the number. With
    // payments 1 and 2, number 3 is lacking; with none at all the answer is false.
    return !made.empty() && std::ranges::none_of(made, [&](const Record& payment) {
        return payment.value(num_pag).number() == number;
    });
}

DebtCheck missingFile(const QString& path)
{
    return {.warning =
                "El estado de control de deuda encendido,\npero no existe archivo del año pasado\n" + path};
}

DebtCheck checkDebtIn(DataFolder& year, const QString& num_mat, int requiredPayment)
{
    constexpr auto students = "g_estno.dbf";
    constexpr auto payments = "g_pension.dbf";
    if (!year.has(students))
        return missingFile(year.path(students));
    // Whoever was not active last year passes, and the payments file is then not even looked for.
    if (year.open(students).first(estno::num_mat == num_mat)[estno::sta_col] != Standing::Active)
        return {};
    if (!year.has(payments))
        return missingFile(year.path(payments));
    return {.owes = lacksPayment(year.open(payments), num_mat, requiredPayment)};
}

} // namespace

QString enrolmentTypeOf(const Record& student)
{
    const QString type = student[estno::mat_ord];
    // The test for empty is needed because every string contains the empty one, so a blank type
    // would otherwise be returned as it is.
    return !type.isEmpty() && QStringView{u"OESPMVN"}.contains(type) ? type : "O";
}

QString specialtyName(const Table& specialties, const Record& student)
{
    const QString course = student[estno::curso];
    if (course.isEmpty())
        return {};
    if (const Record specialty = specialtyOf(specialties, student))
        return specialty[espec::descrip];
    // The words for primary and basic school need a blank specialty. A code that matches no
    // specialty ends in "error !!!", whatever the course.
    if (student.isBlank(estno::espec) && (course.startsWith(u'I') || isPrimary(course)))
        return "Primaria";
    if (student.isBlank(estno::espec) && course.startsWith(u'B'))
        return "Básica";
    return "error !!!";
}

std::optional<QString> placementRefusal(const Table& specialties, const Record& student)
{
    using namespace estno;
    if (!isCourse(student[curso]))
        return "Error de curso";
    if (!student.isBlank(estno::espec) && !specialtyOf(specialties, student))
        return "Error de especialidad";
    if (student.isBlank(paral))
        return "Error de paralelo";
    // A blank specialty is refused only for a bachillerato course; the test further up concerns
    // codes that are filled in but unknown.
    if (isBachillerato(student[curso]) && student.isBlank(estno::espec))
        return "Error de especilidad";
    if (student[sexo] != u"M" && student[sexo] != u"F")
        return "Error de sexo";
    return std::nullopt;
}

void enrolDirectly(const Run& run, const Record& student, const QString& mat_ord, QDate fec_mat)
{
    student.set(estno::mat_ord, mat_ord);
    stampChange(run, student);
    student.set(estno::fec_mat, fec_mat);
    // Written last, so a write that throws before it leaves `matri` as it was.
    student.set(estno::matri, Enrolment::Enrolled);
}

Condition markedForAutomaticEnrolment()
{
    return estno::mat_auto == YesNoWord::Yes;
}

void enrolMarkedStudents(Run& run, QDate fec_mat, Progress& progress)
{
    // Marked students who are already enrolled are left out, so a second run does not overwrite
    // their dates.
    const View waiting =
        run.select(tables::G_ESTNO, markedForAutomaticEnrolment() && !enrolled(), {estno::curso});
    const int total = waiting.size();
    WriteBatch batch{waiting.table()};
    for (int done = 0; const Record& student : waiting) {
        progress.step(done++, total, [&] { return "Procesando: " + student[estno::num_mat]; });
        // Everyone here is enrolled as "O", whatever type his record held.
        enrolDirectly(run, student, "O", fec_mat);
    }
    batch.commit();
}

void annulEnrolment(const Record& student)
{
    student.set(estno::matri, Enrolment::Ended);
    // offerFolio() takes zero as no folio, so a new enrolment is offered the next of the book.
    student.set(estno::folio, 0);
    student.set(estno::paral, "");
    student.set(estno::fec_mat, {});
}

bool transferToCampus(const Record& student, const QString& cod_ext)
{
    // The comparison and the remembered campus must rest on what is stored now, not on what was
    // read earlier.
    student.reload();
    if (student[estno::cod_ext] == cod_ext)
        return false;
    // The old campus is saved before the next line overwrites it.
    student.set(estno::cod_ext_p, student[estno::cod_ext]);
    student.set(estno::cod_ext, cod_ext);
    return true;
}

DebtCheck checkLastYearsDebt(const Run& run, const QString& num_mat)
{
    if (!run.settings.isYes(it::matri))
        return {};
    // The years' folders lie side by side and are named by year: from 2030 the check goes to
    // "../2029".
    const QString name = QString::number(run.settings.firstYear().toInt() - 1).rightJustified(4, u'0');
    DataFolder lastYear{QDir::cleanPath(run.folder.path() + "/../" + name)};
    try {
        return checkDebtIn(lastYear, num_mat, run.settings[it::matri_n]);
    } catch (const Error& error) {
        return {.warning = error.message()};
    }
}

bool isBlockedByDebt(const Record& student)
{
    return student[estno::sta_col] == Standing::InDebt;
}

} // namespace tavorin
