#include "core/rules/course.h"
#include "core/rules/generation.h"
#include "core/rules/grading.h"
#include "platform/base/files.h"
#include "support/printed.h"
#include "support/school.h"
#include "support/screen.h"
#include "support/tools.h"
#include "support/year_calculations.h"

#include <QJsonObject>
#include <QRegularExpression>

namespace tavorin {
namespace {

// Without the header, which holds the day of the last change.
QByteArray recordsOf(const School& school, const char* file)
{
    return files::read(school.path(file)).mid(32);
}

TEST(SampleSchool, IsRepeatableAndWhatTheGenerationWouldLeave)
{
    const SampleSchool sample{.students = 60, .graded = true};
    const School first{sample};
    School second{sample};
    Progress progress;
    generateGradeRecords(second.run.folder, progress);

    for (const char* file : {"G_ESTNO.dbf", "G_MATES.dbf", "G_INICIAL.dbf", "G_PRO_MAT.dbf"})
        EXPECT_TRUE(recordsOf(first, file) == recordsOf(second, file)) << file;
}

TEST(SampleSchool, HasEveryKindOfStudentAndMark)
{
    School school{{.students = 190, .graded = true}};
    const Table students = school.run.open(tables::G_ESTNO);
    const Table grades = school.run.open(tables::G_MATES);

    EXPECT_EQ(students.count(), 190);
    for (const QString& course : allCourses())
        EXPECT_EQ(students.count(estno::curso == course && estno::paral == "A" && estno::cod_ext == "001"),
                  10);
    for (const Condition& kind :
         {estno::cod_ext == "002", estno::espec == "B", estno::reti == Withdrawal::Withdrawn})
        EXPECT_GT(students.count(kind), 0);

    const auto failed = [](const Record& r) {
        return yearGradesOf(r).complete() && yearGradesOf(r).mean().failing();
    };
    EXPECT_GT(grades.count(failed), 20);
    EXPECT_LT(grades.count(failed), grades.count() / 8);
    EXPECT_EQ(grades.count(mates::subg == SubjectGroup::Composite && mates::nota1 != Grade{}), 0);
    EXPECT_EQ(grades.count(mates::pro_def != Grade{}), 0);
    EXPECT_THROW(fillWithSample(school.run.folder, {.students = 1}), Error);
}

// As the README tells it: once its year is calculated, each graduate of the last course has the
// averages of his earlier years, his thesis and his national exam, and so his graduation record.
TEST(SampleSchool, PrintsAGraduationRecordOnceItsYearIsCalculated)
{
    School school{{.students = 60, .graded = true}};
    addLayouts(school.run, {"acta1"});
    calculateTheYear(school);
    approveTheYear(school);

    User& user = school.user;
    user.expectMessage("No existe archivo de G_Miembros.dbf de acta");
    user.expectForm("actas", [&](Screen& screen) {
        screen.fill("Paralelo", "A").click("Filtrar Paralelo");
        user.expectQuestion("Promedio desde 2do a 10mo el 40%", Answer::Yes);
        screen.click("2º a 10º= 40%");
        user.expectQuestion("Nota Definitiva de Egresado ?", Answer::Yes);
        screen.click("Nota Definitiva");
        // Only a student who has not passed the year, and so has no average of it, has none.
        // Only an approved student has the average of his last year.
        const QStringList grades = screen.cells("Nota Defin");
        const QStringList lastYear = screen.cells("3º curso");
        const QStringList results = screen.cells("AP");
        ASSERT_EQ(grades.size(), lastYear.size());
        ASSERT_EQ(results.size(), lastYear.size());
        for (qsizetype row = 0; row < grades.size(); ++row) {
            const bool noAverage = lastYear[row].isEmpty() || lastYear[row] == "0.00";
            EXPECT_EQ(grades[row].isEmpty(), noAverage)
                << grades.join(u'|').toStdString() << " / " << lastYear.join(u'|').toStdString();
            EXPECT_EQ(results[row] != "A", noAverage)
                << results.join(u'|').toStdString() << " / " << lastYear.join(u'|').toStdString();
        }
        EXPECT_FALSE(results.contains("-")) << results.join(u'|').toStdString();
        const qsizetype graduate = grades.indexOf(QRegularExpression{"[1-9].*"});
        ASSERT_GE(graduate, 0);

        const Printed record = expectPrint(user, "acta1");
        screen.clickCell(static_cast<int>(graduate), "Ext").click("Imp#2");
        EXPECT_TRUE(
            record.shows({"ACTA DE GRADO", screen.cell(static_cast<int>(graduate), "Apellidos / Nombres"),
                          grades[graduate]}));
    });
    school.choose("LISTADOS", "MINISTERIO", "Tercero de Bachillerato");
}

// The same steps let the approved graduates of a class sit the written exams of graduation. Each
// student of the sample has his five earlier averages and his research work, so those who may sit them
// are those who attend and have passed every subject: with no supletorio yet sat, a year mean below 7
// loses the year.
TEST(SampleSchool, ListsTheGraduatesWhoMaySitTheWrittenExamsOnceItsYearIsCalculated)
{
    School school{{.students = 190, .graded = true}};
    addLayouts(school.run, {"sexto_ap_e"});
    calculateTheYear(school);
    approveTheYear(school);

    const Table grades = school.run.open(tables::G_MATES);
    const auto lostASubject = [&](const Record& student) {
        return grades.count(mates::num_mat == student[estno::num_mat] && [](const Record& subject) {
            return !isCompositeSubject(subject) && yearGradesOf(subject).mean().failing();
        }) > 0;
    };
    QStringList eligible;
    QStringList others;
    for (const Record student :
         school.run.select(tables::G_ESTNO,
                           estno::curso == "D3" && estno::paral == "A" && estno::cod_ext == "001"
                               && estno::matri == Enrolment::Enrolled,
                           {estno::apellid, estno::nombres})) {
        for (int year = 1; year <= 5; ++year)
            ASSERT_TRUE(student[estno::nota(year)].entered());
        ASSERT_TRUE(student[estno::nota6].entered());
        const bool attends = student.isBlank(estno::reti);
        (attends && !lostASubject(student) ? eligible : others)
            << student[estno::apellid].trimmed() + u' ' + student[estno::nombres].trimmed();
    }
    ASSERT_FALSE(eligible.isEmpty());
    ASSERT_FALSE(others.isEmpty());

    User& user = school.user;
    user.expectForm("sexto_aptos", [&](Screen& screen) {
        user.expectForm("sexto_aptos1", [&](Screen& list) {
            const QStringList results = list.cells("ap_re");
            EXPECT_EQ(results.size(), eligible.size() + others.size());
            EXPECT_EQ(results.count("A"), eligible.size()) << results.join(u'|').toStdString();
            const Printed printed = expectPrint(user, "sexto_ap_e");
            list.click("Imprimir Aptos");
            EXPECT_TRUE(printed.shows(eligible));
            EXPECT_TRUE(printed.has("Total de estudiantes aptos: " + QString::number(eligible.size())));
            for (const QString& name : others)
                EXPECT_FALSE(printed.has(name)) << name.toStdString();
            list.click("Salir");
        });
        screen.click("Procesar");
    });
    school.choose("LISTADOS", "Aptos presentarse a E.Grado");
}

// Past 9,999 students a fifth digit would be cut from the code, and every student added would share
// "2026-1000" with one already there and his grade records.
TEST(SampleSchool, StudentsAddedToALargeSchoolHaveCodesOfTheirOwn)
{
    School school{{.students = 10'000}};
    const QString first = school.addStudent("NUEVA", "UNA")[estno::num_mat];
    const QString second = school.addStudent("NUEVA", "OTRA")[estno::num_mat];

    EXPECT_NE(first, second);
    for (const QString& code : {first, second}) {
        EXPECT_TRUE(code.startsWith("2026-")) << code.toStdString();
        EXPECT_EQ(school.run.open(tables::G_ESTNO).count(estno::num_mat == code), 1) << code.toStdString();
        EXPECT_EQ(school.run.open(tables::G_MATES).count(mates::num_mat == code), 0) << code.toStdString();
    }
}

// What the fee program and the teachers' tools see of a whole school: every table, every live record,
// the accents and the marks.
TEST(SampleSchool, OtherProgramsReadEveryTableAlike)
{
    const School school{{.students = 60, .graded = true}};
    QJsonObject counts;
    for (const Schema& schema : tables::all())
        if (school.run.folder.has(schema))
            counts[QString::fromUtf8(schema.name) + ".dbf"] = DataFolder{school.path()}.open(schema).count();
    QStringList names;
    for (const Record student : DataFolder{school.path()}.select(tables::G_ESTNO))
        names << student[estno::apellid] + u' ' + student[estno::nombres];
    int hundredths = 0;
    for (const Record grades : DataFolder{school.path()}.select(tables::G_MATES))
        hundredths += grades[mates::nota1].hundredths() + grades[mates::pro_not].hundredths();

    const QJsonValue read = python(R"(
import dbfread, decimal, os
folder = sys.argv[1]
def table(name):
    return dbfread.DBF(os.path.join(folder, name), encoding='cp1252', char_decode_errors='strict')
counts = {name: sum(1 for _ in table(name)) for name in sys.argv[2:]}
names = '|'.join(r['APELLID'] + ' ' + r['NOMBRES'] for r in table('G_ESTNO.dbf'))
marks = sum(int(decimal.Decimal(str(r[f] or 0)) * 100) for r in table('G_MATES.dbf') for f in ('NOTA1', 'PRO_NOT'))
result = [counts, names, marks])",
                                   QStringList{school.path()} + counts.keys());
    EXPECT_EQ(read[0].toObject(), counts);
    EXPECT_EQ(read[1].toString(), names.join(u'|'));
    EXPECT_EQ(read[2].toInt(), hundredths);
    EXPECT_GT(hundredths, 0);

    for (const QString& name : counts.keys()) {
        const QStringList script =
            QString::fromUtf8(outputOf("pgdbf", {"-s", "cp1252", school.path(name)})).split(u'\n');
        const auto copy =
            std::ranges::find_if(script, [](const QString& line) { return line.startsWith("\\COPY"); });
        EXPECT_EQ(std::find(copy, script.end(), "\\.") - copy - 1, counts[name].toInt())
            << name.toStdString();
    }
}

} // namespace
} // namespace tavorin
