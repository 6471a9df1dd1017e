/*
 * Walks through the screens of the initial levels as a user does: menu bar, launcher, then the
 * form for the chosen moment. Each form is handled by a script that has to be registered before
 * the click that opens it, and expected messages and questions are announced the same way, so
 * expectations stand ahead of the actions they belong to. What was typed is compared with the data
 * read through a second DataFolder, which proves that it was stored and not merely displayed. The
 * tests share one class of three students with empty grade records.
 */
#include "core/rules/tables/grade_records.h"
#include "core/rules/tables/users.h"
#include "support/gradebook.h"
#include "support/printed.h"

namespace tavorin {
namespace {

using namespace inicial;
using enum Quimestre;
using testing::ElementsAre;

constexpr auto initialMenu = "Notas Inicial y 1º Grado";
constexpr auto initialBar = "Notas Parcial / Exámen / Final";

class InitialEntry : public Gradebook {
protected:
    // The surnames are already in alphabetical order, so row 0 is ALBA ROSA in the grid, in
    // onDisk() and in fillRecords() alike.
    InitialEntry()
    {
        addArtwork();
        addLayouts(run, {"nota*p", "nota_inf"});
        speech = addSubject("P1 01", "EXPRESION ORAL");
        for (const auto* apellid : {"ALBA ROSA", "BRAVO LUNA", "CANO PAZ"})
            addInitialGrades(addStudent(apellid, "ANA", "P1A"), speech);
    }

    // From the menu to the form of that moment, for the first subject of 1er. grado A.
    void open(const QString& moment, const QString& form, const User::Script& script)
    {
        // The scripts are nested: the one for the form is registered while the launcher runs, just
        // before Continuar opens it. The call to choose() comes last because it sets the whole
        // chain going.
        user.expectForm("nota_i", [&](Screen& launcher) {
            launcher.click("1er. Grado (P1)").pick("Codigo materia:", "P1 01").click(moment);
            user.expectForm(form, script);
            launcher.click("Continuar");
        });
        choose("ACADEMICO", initialMenu, initialBar);
    }

    // As another desktop reads the file.
    QString onDisk(int row, const Fields& fields) const
    {
        // A new DataFolder is opened at each call, so the values come from storage and not from
        // what the run holds in memory. Sorting by apellid makes the row number match the grid.
        DataFolder desktop{path()};
        return held(desktop.select(tables::G_INICIAL, {}, {apellid}).at(row), fields);
    }

    void fillRecords(const std::vector<FieldValues>& rows)
    {
        // Uses the same order as onDisk(), so the first set of values goes to ALBA ROSA. Fewer
        // sets than students leave the remaining records alone.
        const View records = run.select(tables::G_INICIAL, {}, {apellid});
        for (std::size_t row = 0; row < rows.size(); ++row)
            fill(records.at(static_cast<int>(row)), rows[row]);
    }

    Record speech;
};

TEST_F(InitialEntry, TheLauncherWantsASubjectForTheClassItShows)
{
    user.expectForm("nota_i", [&](Screen& launcher) {
        EXPECT_EQ(launcher.caption(), "Notas Parciales");
        // The three texts are joined for one comparison: P1, A and P1 01. A subject code is
        // already shown, yet it does not count as chosen until the user picks it, so Continuar is
        // still disabled.
        EXPECT_EQ(launcher.text("Grado:") + launcher.text("Paralelo:") + launcher.text("Codigo materia:"),
                  "P1AP1 01");
        EXPECT_EQ(launcher.text("nom_mat"), "escojer materia");
        EXPECT_FALSE(launcher.isEnabled("Continuar"));
        EXPECT_TRUE(launcher.isChecked("1er. Parcial"));

        EXPECT_TRUE(launcher.click("1er. Grado (P1)").hasFocus("Grado:"));
        launcher.pick("Codigo materia:", "P1 01");
        EXPECT_EQ(launcher.text("nom_mat"), "EXPRESION ORAL");
        EXPECT_TRUE(launcher.isEnabled("Continuar"));
        // The typed b appears as B in the message. Changing the class also drops the chosen
        // subject, which disables Continuar again.
        user.expectMessage("No existe curso / paralelo: P1 B");
        launcher.fill("Paralelo:", "b");
        EXPECT_FALSE(launcher.isEnabled("Continuar"));

        // This student is the fourth, hence 2026-0004, and has no grade record for the subject.
        // The refusal leaves the launcher open, so the script has to close it with Salir.
        addStudent("DIAZ EVA", "ANA", "P2A");
        addSubject("P2 01", "LENGUA");
        launcher.fill("Grado:", "p2").fill("Paralelo:", "a").pick("P2 01");
        user.expectMessage("No existe relación\nP2 01   2026-0004");
        launcher.click("Continuar");
        launcher.click("Salir");
    });
    choose("ACADEMICO", initialMenu, initialBar);
}

TEST_F(InitialEntry, FirstGradeNeedsTheAccessThatTheInitialLevelsHaveNoFlagFor)
{
    // Access to P1 is switched off, while I1 has no flag to switch. The grid for I1 therefore
    // opens for the same account, and the refusal for P1 closes the launcher.
    const Record secretary = addAccount("AB", "S", {{*secre::courseFlag("P1"), false}});
    logInAs(secretary);
    addInitialGrades(addStudent("DIAZ EVA", "ANA", "I1A"), addSubject("I1 01", "EXPRESION"));
    user.expectForm("nota_i", [&](Screen& launcher) {
        user.expectForm("nota_i11", [](Screen& grid) { EXPECT_EQ(grid.rows(), 1); });
        launcher.click("Inicial 1 (I1)").pick("Codigo materia:", "I1 01").click("Continuar");

        user.expectMessage("Con su clave NO hay acceso a: P1");
        launcher.click("1er. Grado (P1)").pick("Codigo materia:", "P1 01").click("Continuar");
        EXPECT_FALSE(launcher.isOpen());
    });
    choose("ACADEMICO", initialMenu, initialBar);
}

TEST_F(InitialEntry, APartialKeepsOnlyTheCodesOfTheScaleAndTheLettersAToE)
{
    const Period period{First, 1};
    const Fields typed{code(period), behaviour(period)};
    open("1er. Parcial", "nota_i11", [&](Screen& grid) {
        EXPECT_EQ(grid.caption(), "Notas 1er. Parcial");
        EXPECT_TRUE(grid.shows("Notas 1er. Quimestre  1er. Parcial"));
        EXPECT_EQ(grid.text("titulo"), "Primer Grado de Educación General Básica paralelo A");
        EXPECT_THAT(grid.headings(), ElementsAre("Num_mat", "Apellidos", "Nombres", "1er P.", "Comp"));

        // Tab stores a cell and goes on through the two columns into the next row, so XY lands in
        // row 1 and is refused there. The scale itself does not accept "ad", so the text has to be
        // in capitals before it is checked.
        grid.clickCell(0, "1er P.").type("ad\tb\tXY\t");
        EXPECT_EQ(onDisk(0, typed), "AD B");
        // The legend of the letters is visible while the cursor is in Comp. The next Tab moves on
        // to the code of row 2 and hides it.
        EXPECT_TRUE(grid.shows("A=muy-satisfactorio"));
        grid.type("f\t");
        EXPECT_EQ(onDisk(1, typed), "_ _");
        EXPECT_FALSE(grid.shows("A=muy-satisfactorio"));

        // What Esc commits is checked as well.
        grid.clickCell(2, "Comp").type("c").press(Qt::Key_Left).type("zz").press(Qt::Key_Escape);
    });
    // Key_Left stored the c as C. The zz was still being edited when Esc closed the form, and it
    // was checked and dropped, not saved as typed.
    EXPECT_EQ(onDisk(2, typed), "_ C");
}

TEST_F(InitialEntry, AnExamCodeIsCheckedAndTheQuimestreResultRoundsTheMeanOfItsPoints)
{
    const auto partials = [](const QString& a, const QString& b, const QString& c) {
        return FieldValues{{code({First, 1}), a}, {code({First, 2}), b}, {code({First, 3}), c}};
    };
    // Rows 1 and 2 start with an old result that does not fit their codes, so it is visible when
    // the calculation replaces it and when it does not.
    fillRecords({partials("AD", "AD", "AD"), partials("EP", "IN", "IN") + FieldValues{{result(First), "AD"}},
                 partials("AD", "", "AD") + FieldValues{{result(First), "EP"}}});
    const Fields exam{code(Period::exam(First)), result(First)};
    open("Examen", "nota_i1e", [&](Screen& grid) {
        EXPECT_EQ(grid.caption(), "Notas 1er. Quimestre");
        EXPECT_THAT(grid.headings(), ElementsAre("Num_mat", "Apellidos", "Nombres", "1er P.", "2do P.",
                                                 "3er P.", "Exa.", "Pro."));
        // Exa. is the column being entered here, so each Tab goes down a row and the three codes
        // fill three students.
        grid.clickCell(0, "Exa.").type("in	IN	AD	");
        EXPECT_EQ(onDisk(1, exam), "IN AD"); // typing leaves the result as it was

        // The button commits the open cell, and its check, before it asks.
        user.expectQuestion("Seguro de Calcular Promedio\n1er. Quimestre ?", Answer::No);
        grid.clickCell(2, "Exa.").type("QQ").click("Calcular Promedio");
        // QQ is already gone although the answer was No, while the old EP is untouched: the check
        // of the cell does not depend on the question.
        EXPECT_EQ(onDisk(2, exam), "_ EP");

        // Esc stops the run where it is.
        user.pressesEscape = true;
        user.expectQuestion("1er. Quimestre ?", Answer::Yes);
        grid.click("Calcular Promedio");
        // Row 0 has 18 points and would get AD, but it is still empty, so the run stopped before
        // it wrote the first result.
        EXPECT_EQ(grid.cells("Pro."), (QStringList{"", "AD", "EP"}));

        // Without this reset the second run would be stopped as well.
        user.pressesEscape = false;
        user.expectQuestion("1er. Quimestre ?", Answer::Yes);
        grid.click("Calcular Promedio");
        // Row 2 lacks its second partial and its exam, so the calculation empties the old EP
        // instead of keeping it.
        EXPECT_EQ(grid.cells("Pro."), (QStringList{"AD", "IN", ""}));
    });
    EXPECT_EQ(onDisk(0, exam), "IN AD"); // 18 points: 4.5
    EXPECT_EQ(onDisk(1, exam), "IN IN"); // 13 points: 3.25
    EXPECT_EQ(onDisk(2, exam), "_ _");
}

TEST_F(InitialEntry, TheFinalMarksFollowBothResultsOrAreTypedAndPrintWithTheTeacher)
{
    const auto results = [](const QString& first, const QString& second) {
        return FieldValues{{result(First), first}, {result(Second), second}};
    };
    // The rows cover three outcomes: AD with IN gives proceso, a missing second result leaves both
    // old marks in place, and IN with IN gives iniciada and clears the old adquirida.
    fillRecords({results("AD", "IN"), results("EP", "") + FieldValues{{proceso, "X"}, {adquirida, "X"}},
                 results("IN", "IN") + FieldValues{{adquirida, "X"}}});
    const Fields marks{iniciada, proceso, adquirida};
    run.context.doc_aux = "VERA JUAN"; // the teacher of another subject, chosen earlier
    open("Informe Final", "nota_informe", [&](Screen& form) {
        EXPECT_EQ(form.caption(), "Notas para Informe");
        EXPECT_TRUE(form.shows("Primer Grado de Educación General Básica \"A\""));
        // The name left in the context belongs to another subject. It must not appear here, or it
        // would be printed on the wrong report.
        EXPECT_EQ(form.text("Docente :"), "");
        EXPECT_THAT(form.headings(), ElementsAre("Num_mat", "Apellidos", "Iniciada", "En Proceso",
                                                 "Adquirida", "1er. Quim.", "2do Quim."));
        EXPECT_EQ(form.cell(0, "Apellidos"), "ALBA ROSA ANA");
        user.expectQuestion("Seguro de Calcular Promedio\nFinal ?", Answer::Yes);
        form.click("Calcular Promedio");
        EXPECT_EQ(onDisk(0, marks), "_ X _");
        EXPECT_EQ(onDisk(1, marks), "_ X X");
        EXPECT_EQ(onDisk(2, marks), "X _ _");

        // Typing a mark does not clear the others; only the calculation reduces them to one.
        // Key_Down is what stores the cell.
        form.clickCell(1, "Iniciada").type("s").press(Qt::Key_Down);
        EXPECT_EQ(onDisk(1, marks), "S X X");
        form.fill("Docente :", "LUNA ROSA");
        // The print has to be expected before the button is clicked. The printed row carries both
        // results and then the mark.
        const Printed printed = expectPrint(user, "nota_inf");
        form.click("Imprimir");
        EXPECT_TRUE(
            printed.shows({"Docente: LUNA ROSA", "1 2026-0001 ALBA ROSA ANA AD IN X", "2 2026-0002"}));
    });
    EXPECT_EQ(run.context.doc_aux, "LUNA ROSA");

    // Once a teacher is assigned to the subject, that name is shown and not the typed one still
    // held in the context.
    assign(addTeacher("PAZ ANA"), speech);
    open("Informe Final", "nota_informe",
         [&](Screen& form) { EXPECT_EQ(form.text("Docente :"), "PAZ ANA"); });
}

} // namespace
} // namespace tavorin
