/*
 * Runs the jobs that work through whole tables from the menu: reindexing, the promotion check
 * against last year's folder, and the two lists of students who did not pass. The tests fill the
 * tables, choose the entry and then inspect the records, the bytes of the index files or the
 * exported workbook. A job that is refused or declined is tried first, to show what it leaves
 * untouched.
 */
#include "core/rules/tables/applicants.h"
#include "platform/base/files.h"
#include "support/saved_workbook.h"
#include "support/school.h"

namespace tavorin {
namespace {

using testing::ElementsAre;

struct TableWork : testing::Test, School {
    // Confirms the question, lets the list be made and reads the first workbook opened in the
    // test. A second successful list in one test would still give the first workbook.
    SavedWorkbook list(const QString& bar)
    {
        user.expectQuestion("debe haber ya calculado todo", Answer::Yes);
        choose("LISTADOS", bar);
        return SavedWorkbook{user.opened.value(0)};
    }
};

TEST_F(TableWork, ReindexingPacksAndNumbersTheLevelsUpToATableThatIsInUse)
{
    addStudent("BORRADO", "ANA").markDeleted();
    for (const char* placement : {"I1A", "P4A", "B1A", "D1AA"})
        addStudent("PÉREZ", "ANA", placement, {{estno::ord, "9"}});
    addStudent("SIN", "MATRICULA", "B1A", {{estno::matri, "N"}, {estno::ord, "2"}});
    addTeacher("BORRADO").markDeleted();
    {
        DataFolder other{path()};
        // Kept open for the whole block, so the job stops when it reaches this table. G_ESTNO has
        // been packed by then, but G_PROFESOR still holds its deleted record.
        const Table inUse = other.open(tables::G_MATER);
        user.expectMessage("No se puede realizar este proceso, otro usuario activo");
        choose("UTILITARIOS", "Reindexar");
    }
    QStringList levels;
    for (const Record student : run.select(tables::G_ESTNO))
        levels += student[estno::ord];
    // Levels are numbered from P4 on: I1 gets none, P4 gets 1, B1 gets 2 and D1 gets 3. The
    // student who is not enrolled loses his old "2".
    EXPECT_THAT(levels, ElementsAre("", "1", "2", "3", ""));
    EXPECT_EQ(run.open(tables::G_ESTNO).recordCount(), 5);
    // The accented letter is the single byte C9 in the key, not the two bytes of UTF-8.
    EXPECT_TRUE(files::read(path("G_ESTNO2.idx")).contains("B1AFP\xC9REZ"));
    EXPECT_EQ(run.open(tables::G_PROFESOR).recordCount(), 1);

    // An applicant without a number is under STR(num_ins,6) of zero, as other programs look for him.
    add(tables::G_INSCRIP, {});
    add(tables::G_INSCRIP, {{inscrip::num_ins, 12}});
    choose("UTILITARIOS", "Reindexar");
    EXPECT_EQ(run.open(tables::G_PROFESOR).recordCount(), 0);
    const QByteArray applicants = files::read(path("G_INSCRIP.idx"));
    EXPECT_TRUE(applicants.contains("STR(num_ins,6)"));
    // Each entry is a six-character key followed by a four-byte record number, high byte first.
    // The length of 20 is given because the zero bytes would otherwise end the text.
    EXPECT_TRUE(applicants.contains(QByteArray{"     0\0\0\0\x01    12\0\0\0\x02", 20}));
    EXPECT_THAT(user.notices.last(2), ElementsAre("indexando G_INICIAL.dbf", "Proceso Terminado"));
}

TEST_F(TableWork, PromotionCheckMovesThoseWhoPassedAfterTheClosing)
{
    user.expectMessage("No existe G_ESTNO.DBF del año anterior  \n../2025/g_estno.dbf");
    choose("UTILITARIOS", "Chequear curso de Aprobados");

    files::makeFolder(path("../2025"));
    DataFolder lastYear{path("../2025")};
    const struct {
        QString matri, curso, before, result, after;
    } cases[]{{"N", "P7", "P7", "A", "B1"}, {"", "D3", "D3", "A", "DD"},  {"N", "P1", "P1", "A", "P1"},
              {"X", "B2", "B1", "A", "B2"}, {"N", "B1", "B1", "R", "B1"}, {"S", "B1", "B1", "A", "B1"},
              {"N", "B1", "", "", "B1"}};
    for (const auto& c : cases) {
        const Record student =
            addStudent("PÉREZ", "ANA", c.curso + "A", {{estno::matri, c.matri}, {estno::veces, 1}});
        if (!c.before.isEmpty())
            fill(lastYear.openOrCreate(tables::G_ESTNO).append(), {{estno::num_mat, student[estno::num_mat]},
                                                                   {estno::curso, c.before},
                                                                   {estno::ap_re, c.result}});
    }
    // The second run must not promote again: after moving from P7 to B1, the course no longer
    // equals last year's.
    for (int time = 0; time < 2; ++time) {
        user.expectMessage("Proceso terminado");
        choose("UTILITARIOS", "Chequear curso de Aprobados");
    }
    for (int number = 1; const auto& c : cases) {
        const Record student = run.open(tables::G_ESTNO).record(number++);
        EXPECT_EQ(student[estno::curso], c.after) << student.number();
        // A move sets veces back to zero, and a student who stays keeps his 1.
        EXPECT_EQ(student[estno::veces], c.after == c.curso ? 1 : 0) << student.number();
    }
}

TEST_F(TableWork, ListsTheStudentsOfTheCampusWhoDidNotPass)
{
    using namespace estno;
    addStudent("VERA", "ANA", "B3A",
               {{ap_re, "R"},
                {aprov1q, 6.5_grade},
                {aprov_q, 6.75_grade},
                {suple, "SI"},
                {remed, "NO"},
                {gracia, true}});
    addStudent("ABAD", "LUZ", "P4B", {{reti, "S"}});
    addStudent("APROBADA", "ANA", "B1A", {{ap_re, "A"}});
    addStudent("DE OTRA SEDE", "ANA", "B1A", {{cod_ext, "002"}});
    addStudent("SIN MATRICULA", "ANA", "B1A", {{matri, "N"}});

    // Declining the question must end the job before any workbook is opened.
    user.expectQuestion("Continuar ?", Answer::No);
    choose("LISTADOS", "Enviar a Excel Perdidos");
    EXPECT_TRUE(user.opened.isEmpty());

    const SavedWorkbook sheet = list("Enviar a Excel Perdidos");
    EXPECT_EQ(sheet["A2"], "Año Lectivo: 2026-2027     " + run.campus.nom_ext);
    // The student's "NO" for remed comes out as an empty cell, whereas gracia is written as SI or
    // NO.
    EXPECT_THAT(sheet.row(8), ElementsAre("VERA ANA", "10mo.", "A", "6.5", "", "6.75", "", "SI", "", "SI"));
    EXPECT_THAT(sheet.row(9), ElementsAre("ABAD LUZ", "", "B", "", "", "", "", "", "", "NO", "", "RETIRADO"));
    EXPECT_EQ(sheet.lastRow(), 9);
    // The value is stored as 6.5, and the cell format supplies the second decimal.
    EXPECT_EQ(sheet.cell("D8").format, "0.00");
}

TEST_F(TableWork, ListsFailedSubjectsUnderEachStudentAndSettlesPassedExams)
{
    using namespace mates;
    const Record language = addSubject("B1 01", "LENGUA");
    const Record science = addSubject("B1 02", "CIENCIAS");
    const Record first = addStudent("MORA", "ANA");
    // Same name and class but another campus: grouping by name would merge the two, so each must
    // have a heading of his own. Unlike the list of students, this one covers both campuses.
    const Record namesake = addStudent("MORA", "ANA", "B1A", {{estno::cod_ext, "002"}});
    const Record withdrawn = addStudent("ABAD", "LUZ", "B1A", {{estno::reti, "S"}});
    const Record passed = addStudent("VERA", "EVA");
    for (const Record& student : {first, namesake, withdrawn}) {
        addGrades(student, language, {{nota1, 6}, {suple, 6.99_grade}, {pro_def, 6.99_grade}});
        addGrades(student, science);
    }
    // The exam mark of 7 has not reached pro_def yet. The list itself must store it there, and the
    // subject then counts as passed.
    const Record settled = addGrades(passed, language, {{remedial, 7}});
    addGrades(passed, science, {{pro_def, 7}});
    addGrades(addStudent("DE BASICA", "EVA", "P4A"), addSubject("P4 01", "LENGUA"));

    const SavedWorkbook sheet = list("Enviar a Excel Perdidos x Materia");
    // The name appears only on a student's first row. The withdrawn student gets one row without
    // subjects, while a subject with no marks is listed as failed. The P4 student is absent.
    EXPECT_THAT(sheet.column("A", 8), ElementsAre("ABAD LUZ", "MORA ANA", "", "MORA ANA", ""));
    EXPECT_THAT(sheet.column("K", 8), ElementsAre("", "LENGUA", "CIENCIAS", "LENGUA", "CIENCIAS"));
    EXPECT_EQ(sheet["L8"], "RETIRADO");
    EXPECT_THAT(sheet.row(9),
                ElementsAre("MORA ANA", "8vo.", "A", "6", "", "", "6.99", "", "", "6.99", "LENGUA"));
    EXPECT_EQ(settled[pro_def], 7_grade);
}

} // namespace
} // namespace tavorin
