/*
 * Builds the data folder, the run and the records that tests start from. The default constructor
 * sets up a bare folder under a temporary root and gives the run its clock, paths, campus and
 * account; the other two start from it, bring in a sample or a copied folder, and then refresh
 * what the run had read before. The builders append one record with workable defaults and set the
 * caller's values last, so that these win. The records they return feed one another: a student and
 * a subject make a grade record, a teacher and a subject an assignment.
 */
#include "support/school.h"

#include "core/artwork.h"
#include "core/rules/accounts.h"
#include "core/rules/data_files.h"
#include "core/rules/grade_record.h"
#include "core/rules/setup/new_folder.h"
#include "core/rules/subject_code.h"
#include "enrolment/rules/new_students.h"
#include "platform/base/error.h"
#include "platform/base/files.h"

namespace tavorin {
namespace {

// Gives the path back so that the folder can be made inside an initializer, before the Run that is
// built on it.
QString madeFolder(const QString& path)
{
    files::makeFolder(path);
    return path;
}

// Pads but never cuts: 12 at width 4 gives "0012", while 12345 stays "12345".
QString digits(int number, int width)
{
    return QString::number(number).rightJustified(width, u'0');
}

} // namespace

void fill(const Record& record, const FieldValues& values)
{
    for (const auto& [field, value] : values)
        record.setValue(field, value);
}

School::School() : run{user, madeFolder(root_.filePath("2026"))}
{
    // The campus and the account below are read from tables of this folder, so it must be set up
    // before them.
    setUpDataFolder(run.folder, {"COLEGIO DE PRUEBA", SampleSchool::year, password});
    run.restoreSettings();
    // The clock and the text after it name the same day but are set apart, so change both
    // together.
    run.clock = [] { return QDateTime{QDate{2026, 12, 9}, QTime{10, 30}}; };
    run.fechita = "Loja,  9 de diciembre de 2026";
    run.scratchRoot = root_.filePath("TMP");
    run.scratchFolder = madeFolder(run.scratchRoot + "/MATUTINA/2026");
    run.campus = Campus::from(run.open(tables::G_EXTEN).first());
    logInAs(run.open(tables::G_SECRE).first());
}

School::School(const SampleSchool& sample) : School{}
{
    fillWithSample(run.folder, sample);
    takeInData();
}

School::School(const QString& folderToCopy) : School{}
{
    files::copyFolder(folderToCopy, path());
    takeInData();
}

testing::AssertionResult School::tablesAreFree()
{
    // A second DataFolder on the same path stands for the other desktop, apart from the run's own.
    // Each Exclusive is a temporary that ends with its condition, so no table is kept while the
    // next one is tried.
    DataFolder other{path()};
    QStringList held;
    for (const QString& name : dataFilesIn(path()))
        if (isTableFile(name) && !Exclusive{other.open(name)})
            held << name;
    if (held.isEmpty())
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "still open: " << held.join(", ").toStdString();
}

// Replaces what the run took from the bare folder before its files changed. The account is not
// read again: it stays the one that the default constructor logged in, until a test calls logInAs.
void School::takeInData()
{
    run.restoreSettings();
    run.campus = Campus::from(run.open(tables::G_EXTEN).first());
    run.folios = FolioCounters::load(run.folder.path());
}

void School::addArtwork()
{
    writeMissingArtwork(run.folder);
}

Record School::add(const Schema& table, const FieldValues& values)
{
    return run.open(table).append([&](const Record& record) { fill(record, values); });
}

QString School::codeForNewStudent()
{
    // A number of five digits would be cut to the code's nine characters, and so give every student
    // added to a large school one code, often that of a student who is there already.
    const int number = nextNumber(tables::G_ESTNO);
    if (number <= 9999)
        return "2026-" + digits(number, 4);
    const QString code = tavorin::nextStudentCode(run);
    if (code.isEmpty())
        throw Error{"No student code is left for 2026"};
    return code;
}

Record School::addStudent(const QString& apellid, const QString& nombres, const QString& placement,
                          const FieldValues& values)
{
    using namespace estno;
    // "B1A" gives course B1, no specialty and parallel A; "D1AB" gives course D1, specialty A and
    // parallel B. The parameters hide the field constants of the same names, hence the estno::
    // before those.
    const Record student =
        add(tables::G_ESTNO, {{num_mat, codeForNewStudent()},
                              {estno::apellid, apellid},
                              {estno::nombres, nombres},
                              {sexo, "F"},
                              {curso, placement.left(2)},
                              {estno::espec, placement.size() == 4 ? placement.mid(2, 1) : ""},
                              {paral, placement.mid(2).right(1)},
                              {cod_ext, run.campus.cod_ext},
                              {matri, "S"},
                              {ap_re, "-"}});
    fill(student, values);
    return student;
}

Record School::addSubject(const QString& cod_mat, const QString& nom_mat, const FieldValues& values)
{
    using namespace mater;
    // The code decides several fields: in "B1 05A1" the two characters from the fourth on give the
    // order, 05, and its being a component code gives "P1" in place of "N".
    const Record subject = add(tables::G_MATER, {{mater::cod_mat, cod_mat},
                                                 {mater::nom_mat, nom_mat},
                                                 {curso, courseLabel(cod_mat)},
                                                 {area, nom_mat},
                                                 {orden, cod_mat.mid(3, 2)},
                                                 {horas, 5},
                                                 {h_falta, 18},
                                                 {cuan, "N"},
                                                 {nume, "SI"},
                                                 {promocion, "SI"},
                                                 {subg, isComponentCode(cod_mat) ? "P1" : "N"},
                                                 {pr_su, "S"},
                                                 {n_parc, 3},
                                                 {n_subp, 5},
                                                 {n_subp2, 5}});
    fill(subject, values);
    return subject;
}

Record School::addGrades(const Record& student, const Record& subject, const FieldValues& values)
{
    return run.open(tables::G_MATES).append([&](const Record& record) {
        // The description from student and subject comes first, so that a test can override any
        // part of it.
        describeGradeRecord(record, student, subject);
        fill(record, values);
    });
}

Record School::addInitialGrades(const Record& student, const Record& subject, const FieldValues& values)
{
    return run.open(tables::G_INICIAL).append([&](const Record& record) {
        describeInitialRecord(record, student, subject);
        fill(record, values);
    });
}

Record School::addTeacher(const QString& nombres, const FieldValues& values)
{
    // The code is the count of teachers plus one, in ten digits: the third teacher gets
    // "0000000003".
    const Record teacher =
        add(tables::G_PROFESOR, {{profesor::cod_pro, digits(nextNumber(tables::G_PROFESOR), 10)},
                                 {profesor::nombres, nombres},
                                 {profesor::cod_ext, run.campus.cod_ext}});
    fill(teacher, values);
    return teacher;
}

Record School::assign(const Record& teacher, const Record& subject, const QString& paral)
{
    // The teacher's name is set by hand because its field is called nombres there and nom_pro
    // here; the code and the campus are copied by field.
    const Record assignment =
        add(tables::G_PRO_MAT, {{pro_mat::nom_pro, teacher[profesor::nombres]}, {pro_mat::paral, paral}});
    assignment.copyFrom(teacher, {pro_mat::cod_pro, pro_mat::cod_ext});
    assignment.copyFrom(subject);
    return assignment;
}

Record School::addAccount(const QString& inicial, const QString& tipo, const FieldValues& values)
{
    const Record account = add(tables::G_SECRE, {{secre::inicial, inicial},
                                                 {secre::nombre, "Usuario " + inicial},
                                                 {secre::tipo, tipo},
                                                 {secre::gen, true}});
    // All flags are raised before the caller's values are set, so a test closes one course to the
    // account by giving that flag as false.
    for (const QString& course : secre::flaggedCourses())
        account.set(*secre::courseFlag(course), true);
    fill(account, values);
    return account;
}

void School::logInAs(const Record& account)
{
    // Goes straight from the record to the account: no login form opens and no password is asked.
    run.account = accountFrom(run.folder, account);
}

} // namespace tavorin
