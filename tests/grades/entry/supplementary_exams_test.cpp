/*
 * Plays the entry of marks for the exams that follow the year (recuperación, supletorio, remedial
 * and gracia) and compares what the grids accept with what reaches the data files. The fixture
 * stores four students of one class with one subject. A test opens a launcher form, picks class
 * and subject there and types into the grid that opens behind it. Rows are addressed by number, so
 * the surname order in the constructor is tied to the row numbers in the tests. An expected form
 * or message has to be announced before the action that brings it up.
 */
#include "core/rules/tables/grade_records.h"
#include "platform/forms/look.h"
#include "support/gradebook.h"
#include "support/printed.h"

#include <QTextBlock>
#include <QTextBrowser>

namespace tavorin {
namespace {

using namespace mates;
using testing::ElementsAre;

constexpr auto gradesMenu = "Notas 2º Grado a 3º Bachiller";

class SupplementaryExams : public Gradebook {
protected:
    SupplementaryExams()
    {
        addArtwork();
        addLayouts(run, {"recupera", "supleto", "remedial", "gracia1"});
        // ALBA ROSA's mean is (6.5 + 8) / 2 = 7.25, a pass; the failed set has (6 + 6.5) / 2 =
        // 6.25 and the state S. The surnames below are added in alphabetical order and become rows
        // 0 to 3.
        const FieldValues passed{{nota1, 6.5_grade}, {nota2, 8_grade}, {pro_not, 7.25_grade}, {suple_n, ""}};
        const FieldValues failed{{nota1, 6_grade}, {nota2, 6.5_grade}, {pro_not, 6.25_grade}, {suple_n, "S"}};
        add("ALBA ROSA", passed + FieldValues{{pro_def, 7.25_grade}});
        add("BRAVO LUNA", failed + FieldValues{{recupera, 12_grade}});
        add("CANO PAZ", failed + FieldValues{{remedial, 8_grade}, {gracia_n, "G"}});
        add("DIAZ EVA", {{suple_n, "R"}, {pro_not, 4_grade}, {suple, 15_grade}});
    }

    void add(const char* apellid, const FieldValues& values)
    {
        // The first call creates the subject and later calls find it, so the four students share
        // one subject record.
        const Record subject = run.open(tables::G_MATER).first(mater::cod_mat == "B1 01");
        addGrades(addStudent(apellid, "ANA", "B1A"), subject ? subject : addSubject("B1 01", "MATEMATICA"),
                  values);
    }

    void open(const QString& bar, const QString& launcher, const QString& form, const User::Script& script)
    {
        user.expectForm(launcher, [&](Screen& screen) {
            screen.click("8vo. (B1)").pick("Codigo materia:", "B1 01");
            // Continuar opens the grid while the launcher's script is still running, so the grid's
            // script has to be in place before the click.
            user.expectForm(form, script);
            screen.click("Continuar");
        });
        choose("ACADEMICO", gradesMenu, bar);
    }

    // F1 opens the built-in guide at its section on grades.
    void expectHelpOnGrades()
    {
        user.expectForm("manual", [](Screen& guide) {
            settle();
            const auto* page = guide.window().findChild<QTextBrowser*>();
            ASSERT_TRUE(page);
            // Position (8, 8) lies near the top left corner of the viewport, so the block found
            // there tells which section the guide has scrolled to.
            EXPECT_EQ(page->cursorForPosition({8, 8}).block().text(), "4. Ingresar notas y comportamiento");
        });
    }

    QString onDisk(int row, const Fields& fields) const
    {
        // A DataFolder of its own reads the files afresh, so the result is what the grid has
        // written, not what it still holds in its cells.
        DataFolder desktop{path()};
        return held(desktop.select(tables::G_MATES, {}, {apellid}).at(row), fields);
    }
};

TEST_F(SupplementaryExams, RecuperacionRaisesTheMeanOfAPassedSubjectOnly)
{
    open("Examen de Recuperación", "recupera", "recuperacion", [&](Screen& grid) {
        EXPECT_EQ(grid.caption(), "Examen de Recuperación");
        EXPECT_TRUE(grid.shows("Solo para asignaturas aprobadas, es decir Promedio de Nota => 7"));
        EXPECT_THAT(grid.headings(),
                    ElementsAre("Num_mat", "Apellidos", "Nombres", "1er. Quim.", "2do. Quim.", "Prom. Nota",
                                "Recupe ración", "Prom. Defin."));
        EXPECT_EQ(grid.currentColumn(), "Recupe ración");
        // The 9 takes the place of the lower quimestre: (9 + 8) / 2 = 8.5. Enter also moves to row
        // 1, whose stored 12 brings up the range message checked below.
        grid.type("9\n");
        EXPECT_EQ(onDisk(0, {recupera, pro_def}), "9 8.5");
        EXPECT_EQ(grid.paper(0, "Nombres"), colours::grey);
        EXPECT_NE(grid.paper(2, "Nombres"), colours::grey);
        // A failed subject's cell takes no mark, and the one stored above the maximum goes at once.
        EXPECT_TRUE(grid.shows("Nota fuera de rango, puntaje máximo"));
        EXPECT_EQ(onDisk(1, {recupera}), "0");
        grid.type("8\n");
        EXPECT_FALSE(grid.shows("Nota fuera de rango, puntaje máximo"));
        EXPECT_EQ(onDisk(1, {recupera, pro_def}), "0 0");
        // The exam's is the only column that takes the focus.
        grid.press(Qt::Key_Left).clickCell(0, "Nombres");
        EXPECT_EQ(grid.currentColumn() + QString::number(grid.currentRow()), "Recupe ración0");
        // The comma works as a decimal separator. This mark equals the lower quimestre, so the
        // definitive grade falls back from 8.5 to (6.5 + 8) / 2 = 7.25.
        grid.type("6,5\n");
        EXPECT_EQ(onDisk(0, {recupera, pro_def}), "6.5 7.25");
    });
}

TEST_F(SupplementaryExams, APassedSupletorioGivesSevenAndAFailedOneNeverUndoesALaterExam)
{
    open("Examen Supletorio", "suple", "supletorio", [&](Screen& grid) {
        EXPECT_THAT(grid.headings(), ElementsAre("Num_mat", "Apellidos", "Nombres", "1er. Quim.",
                                                 "2do. Quim.", "Prom. Nota", "Suplet. /10", "Prom. Defin."));
        // 6.99 is just short of the 7 that passes, so the definitive grade stays 0. Enter leads to
        // row 2, where the next mark is typed.
        grid.clickCell(1, "Suplet. /10").type("6,99\n");
        EXPECT_EQ(onDisk(1, {suple, pro_def}), "6.99 0");
        grid.type("5\n"); // the remedial of 8 stands
        EXPECT_EQ(onDisk(2, {suple, pro_def}), "5 7");
        // No Enter follows this 7, so the check after the form has closed proves that leaving with
        // Escape still stores the mark.
        grid.clickCell(1, "Suplet. /10").type("7").press(Qt::Key_Escape);
    });
    EXPECT_EQ(onDisk(1, {suple, pro_def}), "7 7");
    EXPECT_EQ(onDisk(3, {suple, pro_def}), "0 0"); // above the maximum, and passed through

    // A passed supletorio is no remedial candidate; a failed one and a classified remedial are.
    open("Examen Remedial", "remedi", "remedial", [&](Screen& grid) {
        EXPECT_THAT(grid.headings(),
                    ElementsAre("Num_mat", "Apellidos", "Nombres", "1er. Quim.", "2do. Quim.", "Prom. Nota",
                                "Suple torio", "Reme dial", "Prom. Defin."));
        EXPECT_EQ(grid.cells("Reme dial"), (QStringList{"", "", "8.00", ""}));
        // The marks land in rows 1, 2 and 3. The 9 is refused because that supletorio was passed;
        // the first 6 replaces CANO PAZ's 8 and takes the definitive 7 back to 0; the second
        // leaves DIAZ EVA at 0.
        grid.clickCell(1, "Reme dial").type("9\n6\n6\n");
    });
    EXPECT_EQ(onDisk(1, {remedial, pro_def}), "0 7");
    EXPECT_EQ(onDisk(2, {remedial, pro_def}), "6 0");
    EXPECT_EQ(onDisk(3, {remedial, pro_def}), "6 0");
}

TEST_F(SupplementaryExams, GraciaListsItsCandidatesAndTellsWhenTheStatesWereNotCalculated)
{
    // One student without a calculated state is enough to bring up the message, and the grid still
    // opens after it.
    run.select(tables::G_MATES, apellid == "ALBA ROSA").at(0).set(suple_n, SupplementaryState::NotCalculated);
    user.expectForm("gracia", [&](Screen& launcher) {
        EXPECT_FALSE(launcher.has("2do. (P2)"));
        expectHelpOnGrades();
        launcher.press(Qt::Key_F1);
        launcher.click("3ro. (D3)").fill("Grado/Curso:", "B1").pick("Codigo materia:", "B1 01");
        user.expectMessage(
            "Debe ejecutar el proceso de Calculo para Supletorio\nantes de realizar esta operación");
        user.expectForm("gracia1", [&](Screen& grid) {
            EXPECT_THAT(grid.headings(),
                        ElementsAre("Num_mat", "Apellidos", "Nombres", "1er. Quim.", "2do. Quim.",
                                    "Prom. Nota", "Suple torio", "Reme dial", "Gracia", "Prom. Defin."));
            grid.clickCell(2, "Gracia").type("7\n");
            expectHelpOnGrades();
            grid.press(Qt::Key_F1);
            const Printed printed = expectPrint(user, "gracia1");
            grid.click("Imprimir");
            // The grid has CANO PAZ in row 2 of the class, but the print numbers the student 1 and
            // counts nobody else: of the four, only this one has G in gracia_n.
            EXPECT_TRUE(
                printed.shows({"Examen de gracia", "1 2026-0003 CANO PAZ ANA", "Total de estudiantes: 1"}));
        });
        launcher.click("Continuar");
    });
    choose("ACADEMICO", gradesMenu, "Examen de Gracia");
    EXPECT_EQ(onDisk(2, {gracia, pro_def}), "7 7");
}

} // namespace
} // namespace tavorin
