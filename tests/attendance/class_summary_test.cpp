/*
 * Checks the summary of a class's absences by subject, both through the screen that prints and
 * exports it and by calling classSummary and the period functions directly. The tests start from
 * the class the fixture builds, B1 A with six subjects and two students, and most change it before
 * asking for a summary. In the screen tests, forms, messages and prints are registered on user
 * before the click that brings them up, and choose comes last because it opens the form whose
 * script was registered.
 */
#include "attendance/rules/class_summary.h"
#include "core/rules/absences.h"
#include "core/rules/institution.h"
#include "core/rules/tables/all.h"
#include "platform/tables/change_each.h"
#include "support/printed.h"
#include "support/saved_workbook.h"
#include "support/school.h"

namespace tavorin {
namespace {

using testing::ElementsAre;

constexpr Period second{Quimestre::First, 2};

class ClassSummary : public School, public testing::Test {
protected:
    ClassSummary()
    {
        addLayouts(run, {"faltapar*"});
        const QStringList names{"MATEMATICA", "LENGUA", "CIENCIAS",
                                "SOCIALES",   "INGLES", "EDUCACIÓN CULTURAL Y ARTÍSTICA"};
        for (int number = 1; number <= 6; ++number)
            subjects.push_back(addSubject("B1 0" + QString::number(number), names[number - 1]));
        subjects[2].set(mater::h_falta, Decimal{0});
        ana = addStudent("CANO PAZ", "ANA");
        beto = addStudent("ABAD", "BETO");
        for (const Record& subject : subjects)
            addGrades(ana, subject);
        // Beto lacks LENGUA, so that his later subjects would slide left if placed by position.
        for (const Record& subject : subjects)
            if (subject[mater::cod_mat] != u"B1 02")
                addGrades(beto, subject);
        // The subject is created, graded and only then marked deleted, which leaves Beto a grade
        // record whose code has no column in the class. It is not pushed into subjects, so that
        // list keeps the six that a summary shows.
        addGrades(beto, addSubject("B1 09", "OTRA"));
        run.open(tables::G_MATER).first(mater::cod_mat == "B1 09").markDeleted();
        counts(ana, "B1 01", 19, 5); // over the 18 allowed
        counts(ana, "B1 02", 18, 0); // just the 18 allowed
        counts(ana, "B1 03", 1, 0);  // of a subject that allows none
        counts(beto, "B1 03", 2, 3);
    }

    // Sets both counts of the partial under test in the student's grade record. The record must
    // already exist, so addGrades comes first. For B1 03 it also sets the allowance held in the
    // grade record to zero, matching that of the subject.
    void counts(const Record& student, const QString& cod_mat, int unjustified, int justified)
    {
        const Record record =
            run.open(tables::G_MATES)
                .first(mates::num_mat == student[estno::num_mat] && mates::cod_mat == cod_mat);
        record.set(mates::unjustified(second), unjustified);
        record.set(mates::justified(second), justified);
        if (cod_mat == u"B1 03")
            record.set(mates::h_falta, Decimal{0});
    }

    std::vector<Record> subjects;
    Record ana;
    Record beto;
};

TEST_F(ClassSummary, EachCountStandsUnderItsOwnSubjectOnPaperAndOnTheSheet)
{
    user.expectForm("f_lis_fal", [&](Screen& screen) {
        screen.click("2do. Parcial");
        user.expectMessage(
            "Estos registros no tienen columna entre las materias del curso:\n2026-0002 B1 09");
        const Printed board = expectPrint(user, "faltapar06");
        screen.click("Imprimir");
        // Each subject prints as allowance, unjustified, justified: for Ana 18.0 19 5 is
        // MATEMATICA and 18.0 18 is LENGUA, whose justified zero leaves no text. ABAD precedes
        // CANO PAZ though Ana was added first.
        EXPECT_TRUE(board.shows({"1er. Quimestre 2do.Parcial", "MATEMATICA", "ABAD BETO", "18.0", "2", "3",
                                 "CANO PAZ ANA", "18.0 19 5 18.0 18"}));
        // Headed by the subject's whole name, which its grade records hold cut short.
        EXPECT_EQ(classSummary(run, "B1", "A", second)->rows.record(1)[subjectName(16)],
                  "EDUCACIÓN CULTURAL Y ARTÍSTICA");

        user.expectMessage("Estos registros no tienen columna");
        screen.click("Enviar a Excel");
        const SavedWorkbook sheet{user.opened.last()};
        EXPECT_EQ(sheet["A1"], "COLEGIO DE PRUEBA");
        EXPECT_EQ(sheet["G3"], "1er. Quimestre 2do.Parcial");
        EXPECT_EQ(sheet["A3"], "Octavo Grado de Educación General Básica  Paralelo: A");
        // Column A holds the names and subject n takes columns 2n and 2n + 1, so the first pair is
        // B and C and the twentieth, columns 40 and 41, is AN and AO.
        EXPECT_EQ(sheet.merges().size(), 20u) << "twenty pairs whatever the number of subjects";
        EXPECT_TRUE(sheet.merges().contains("AN4:AO4"));
        EXPECT_THAT(sheet.row(4),
                    ElementsAre("APELLIDOS/NOMBRES", "MATEMATICA", "", "LENGUA", "", "CIENCIAS", "",
                                "SOCIALES", "", "INGLES", "", "EDUCACIÓN CULTURAL Y ARTÍSTICA"));
        EXPECT_EQ(sheet.cell("B6").kind, "text");
        EXPECT_EQ(sheet["B6"], "18.0");
        EXPECT_EQ(sheet.cell("B4").colour, "008080");
        EXPECT_EQ(sheet["A7"], "ABAD BETO");
        EXPECT_EQ(sheet["F7"], "2") << "CIENCIAS stays under CIENCIAS";
        // Beto has no LENGUA record, yet his cell holds a zero. The format ### shows a zero as
        // blank, so the number is kept without being seen.
        EXPECT_EQ(sheet["D7"], "0");
        EXPECT_EQ(sheet.cell("D7").format, "###");
        EXPECT_EQ(sheet.cell("B8").colour, "FF0000") << "19 over 18";
        EXPECT_EQ(sheet.cell("C8").colour, "") << "a justified count is never red";
        EXPECT_EQ(sheet.cell("D8").colour, "") << "18 is allowed";
        EXPECT_EQ(sheet.cell("F8").colour, "FF0000") << "a subject that allows none";
        EXPECT_EQ(sheet.height(1), 25);
        EXPECT_EQ(sheet.height(4), 30);
        EXPECT_EQ(sheet.width("A"), 35);
        EXPECT_EQ(sheet.width("DZ"), 5);
        EXPECT_TRUE(sheet.cell("C8").centred);

        screen.click("17");
        user.expectForm("modi_repo",
                        [](Screen& designer) { EXPECT_TRUE(designer.caption().contains("faltapar17")); });
        screen.click("Modificar");

        user.expectMessage("No existe curso / paralelo: B2 A");
        screen.click("9no. (B2)").click("Imprimir");
    });
    choose("LISTADOS", "Faltas x Materia");
}

TEST_F(ClassSummary, AClassOfAnotherNumberOfSubjectsOrOfNoListedStudentPrintsNothing)
{
    // Four of the six subjects remain, a number without a layout. The grade records of the two
    // removed ones stay behind and join B1 09 among those without a column, so that message is
    // expected as well.
    for (const char* code : {"B1 05", "B1 06"})
        run.open(tables::G_MATER).first(mater::cod_mat == code).markDeleted();
    run.settings.set(it::reti, 2);
    run.settings.save(run.folder);
    user.expectForm("f_lis_fal", [&](Screen& screen) {
        user.expectMessage("Estos registros no tienen columna");
        user.expectMessage("No hay formato de impresión para 4 materias");
        screen.click("Imprimir");

        // Withdrawal is marked on the grade records here, not on the student records. With reti
        // set to 2 the summary leaves such records out, so no row is left to print.
        for (const Record& student : {ana, beto})
            changeEach(run.select(tables::G_MATES, mates::num_mat == student[estno::num_mat]),
                       [](const Record& record) { record.setValue(mates::reti, "R"); });
        user.expectMessage("No hay estudiantes que listar en B1 A");
        screen.click("Imprimir");
    });
    choose("LISTADOS", "Faltas x Materia");
}

// A class without a specialty has the subjects whose codes leave it blank, not those of a specialty of
// its course.
TEST_F(ClassSummary, TakesTheSubjectsOfTheClassSpecialtyAlone)
{
    // The third character of a code carries the specialty, blank in B1 01 and A here. This subject
    // is not pushed into subjects, so the expected size stays six.
    addSubject("B1A07", "DE UNA ESPECIALIDAD");
    const std::optional<tavorin::ClassSummary> summary = classSummary(run, "B1", "A", second);
    ASSERT_TRUE(summary);
    EXPECT_EQ(summary->subjects.size(), subjects.size());
}

TEST_F(ClassSummary, APeriodCountsItsPartialItsWholeQuimestreOrTheYear)
{
    const Record record =
        run.open(tables::G_MATES).first(mates::num_mat == ana[estno::num_mat] && mates::cod_mat == "B1 01");
    // The totals are set to numbers that the partials do not add up to, so a wrong source shows:
    // the first quimestre holds 30 while its second partial holds 19, and the year must be 30 + 7
    // = 37, not 19 + 4 = 23.
    record.set(mates::unjustified(Period{Quimestre::Second, 3}), 4);
    record.set(mates::unjustified(Quimestre::First), 30);
    record.set(mates::unjustified(Quimestre::Second), 7);
    record.set(mates::justified(Quimestre::Second), 2);
    const struct {
        Period period;
        int unjustified;
        int justified;
        const char* title;
    } cases[]{
        {second, 19, 5, "1er. Quimestre 2do.Parcial"},
        {{Quimestre::Second, 3}, 4, 0, "2do. Quimestre 3er.Parcial"},
        {Period::exam(Quimestre::First), 30, 0, "1er. Quimestre"},
        {Period::exam(Quimestre::Second), 7, 2, "2do. Quimestre"},
        {Period::year(), 37, 2, "1er. y 2do. Quimestre"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(unjustifiedIn(record, c.period), c.unjustified) << c.title;
        EXPECT_EQ(justifiedIn(record, c.period), c.justified) << c.title;
        EXPECT_EQ(summaryTitle(c.period), c.title);
    }
}

TEST_F(ClassSummary, TwoStudentsOfTheSameNameKeepTheirOwnRows)
{
    const Record twin = addStudent("ABAD", "BETO");
    for (const Record& subject : subjects)
        addGrades(twin, subject);
    counts(twin, "B1 03", 7, 1);
    const std::optional<tavorin::ClassSummary> summary = classSummary(run, "B1", "A", second);
    ASSERT_TRUE(summary);
    ASSERT_EQ(summary->rows.recordCount(), 3);
    QStringList held;
    for (int number = 1; number <= 3; ++number) {
        const Record row = summary->rows.record(number);
        // Subject numbers run from 11, so 13 is CIENCIAS, the third, and 12 is LENGUA, the second.
        held << row[mates::num_mat] + " " + QString::number(row[unjustifiedCount(13)]) + " "
                    + row[subjectName(12)];
    }
    // The two ABAD BETO come out in order of number, each with its own count, and CANO PAZ
    // follows. Beto's row carries the name LENGUA though he has no such record.
    EXPECT_THAT(held, ElementsAre("2026-0002 2 LENGUA", "2026-0003 7 LENGUA", "2026-0001 1 LENGUA"));
}

} // namespace
} // namespace tavorin
