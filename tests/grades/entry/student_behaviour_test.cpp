/*
 * Types behaviour letters for a class and checks how a partial's letter and the quimestre's letter
 * affect each other. The fixture puts three students in the class that the launcher offers and one
 * in the next; open goes from the menu to a grid and hands it to the test's script. The tests read
 * the file between keystrokes, since a letter is stored as its cell is left, and the row numbers
 * follow the order of surnames.
 */
#include "core/rules/tables/students.h"
#include "support/gradebook.h"
#include "support/printed.h"

namespace tavorin {
namespace {

using namespace estno;
using enum Quimestre;
using testing::ElementsAre;

class StudentBehaviour : public Gradebook {
protected:
    StudentBehaviour()
    {
        addLayouts(run, {"comp*"});
        addStudent("ALBA ROSA", "ANA", "B1A", {{behaviour({First, 1}), "B"}, {comp1, "C"}});
        addStudent("BRAVO LUNA", "ANA", "B1A",
                   {{behaviour({First, 1}), "B"}, {behaviour({First, 2}), "C"}, {comp1, "C"}});
        // The one student whose quimestre letter starts out fixed; the tests rely on this in row
        // 2.
        addStudent("CANO PAZ", "ANA", "B1A", {{behaviour({First, 3}), "E"}, {comp1, "D"}, {c1f, true}});
        // In the other paralelo, so the grids must show three rows and not four.
        addStudent("DIAZ EVA", "ANA", "B1B");
    }

    void open(const QString& period, const QString& form, const User::Script& script)
    {
        // Forms are announced before the click that opens them, so the innermost script is set up
        // first and choose, which starts it all, comes last.
        user.expectForm("comp", [&](Screen& launcher) {
            EXPECT_EQ(launcher.caption(), "Comportamiento Parciales");
            EXPECT_EQ(launcher.text("Grado/Curso:") + launcher.text("Paralelo:"), "B1A");
            user.expectForm(form, script);
            launcher.click(period).click("Continuar");
        });
        choose("ACADEMICO", "Ingreso de Comportamiento", "Parciales / Quimestre");
    }

    QString onDisk(int row, const Fields& fields) const
    {
        DataFolder desktop{path()};
        return held(desktop.select(tables::G_ESTNO, curso == "B1" && paral == "A", {apellid}).at(row),
                    fields);
    }

    // Three partials, then the quimestre: "B C A A" reads in that order, and "_" is a blank
    // letter.
    const Fields letters{behaviour({First, 1}), behaviour({First, 2}), behaviour({First, 3}), comp1};
};

TEST_F(StudentBehaviour, TheThirdPartialsLetterIsCheckedAndBecomesTheQuimestresUnlessFixed)
{
    open("3er. Parcial", "comp11", [&](Screen& grid) {
        EXPECT_EQ(grid.caption(), "Comportamiento 1er. Quimestre");
        EXPECT_EQ(grid.text("titulo"), "Octavo Grado de Educación General Básica  paralelo A");
        EXPECT_THAT(grid.headings(), ElementsAre("Num_mat", "Apellidos", "Nombres", "1er.", "2do.", "3er.",
                                                 "Prom.", "Fijado"));
        EXPECT_EQ(grid.rows(), 3);
        EXPECT_EQ(grid.currentColumn(), "3er.");

        grid.type("x\n");
        EXPECT_EQ(onDisk(0, letters), "B _ _ _"); // blanked before it is copied
        // Enter went down to row 1 in the same column, so this letter is BRAVO LUNA's; it is
        // stored in capitals.
        grid.type("a\n");
        EXPECT_EQ(onDisk(1, letters), "B C A A");
        grid.type("b").press(Qt::Key_Escape);
    });
    // The partial took the B, but the quimestre letter is fixed and stays D.
    EXPECT_EQ(onDisk(2, {behaviour({First, 3}), comp1, c1f}), "B D true");
}

TEST_F(StudentBehaviour, AnEarlierPartialLeavesTheQuimestreLetterAndPrintsItsOwnSheet)
{
    open("2do. Parcial", "comp11", [&](Screen& grid) {
        grid.type("d\n");
        user.expectMessage("Archivo no existe");
        grid.click("Ver Reglamento LOEI");
        // Obtained before the click, and read only once the sheet has been printed.
        const Printed printed = expectPrint(user, "comp1_2");
        grid.click("Imprimir");
        EXPECT_TRUE(printed.shows({"Comportamiento del 1er. Quimestre", "2do. Parcial",
                                   "1 2026-0001 ALBA ROSA ANA B D C", "Total de estudiantes: 3"}));
    });
    EXPECT_EQ(onDisk(0, letters), "B D _ C");
}

TEST_F(StudentBehaviour, TheQuimestreLetterIsTypedFixedOrTakenFromTheThirdPartial)
{
    const Fields quimestre{comp1, c1f};
    open("Quimestre", "comp_q1", [&](Screen& grid) {
        EXPECT_THAT(grid.headings(), ElementsAre("Num_mat", "Apellidos", "Nombres", "Par.1", "Par.2", "Par.3",
                                                 "Comp", "Fijado"));
        EXPECT_TRUE(grid.shows("FIJAR F=Falso T=verdadero") && grid.shows("A=muy-satisfactorio"));
        // Tab goes from the letter to the flag beside it, and Enter leaves the flag.
        grid.type("a\tt\n");
        EXPECT_EQ(onDisk(0, quimestre), "A true");
        EXPECT_FALSE(grid.shows("FIJAR F=Falso T=verdadero"));
        grid.clickCell(2, "Fijado");
        EXPECT_TRUE(grid.shows("FIJAR F=Falso T=verdadero"));
        EXPECT_FALSE(grid.shows("A=muy-satisfactorio"));
        // Up moves off the cell, which stores the flag; row 2 is then open to the calculation.
        grid.type("f").press(Qt::Key_Up);
        grid.clickCell(1, "Comp").type("q").press(Qt::Key_Up);
        EXPECT_EQ(onDisk(1, quimestre), "_ false");

        user.expectQuestion("Seguro de Calcular Comportamiento ?", Answer::Yes);
        grid.click("Calcular Promedio Comportamiento");
        EXPECT_EQ(grid.currentRow(), 0);
    });
    // Row 1 has B and C but no third letter, row 2 has a third letter alone; neither gets a
    // quimestre letter.
    EXPECT_EQ(onDisk(0, quimestre), "A true");  // fixed
    EXPECT_EQ(onDisk(1, quimestre), "_ false"); // the third partial is blank
    EXPECT_EQ(onDisk(2, quimestre), "_ false"); // no longer fixed, and the first two are blank
}

} // namespace
} // namespace tavorin
