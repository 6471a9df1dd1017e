/*
 * Types absence counts into the entry grids reached from the menu and checks which counters and
 * totals end up in the saved grade record. Each window's script is registered first and runs when
 * the menu choice or a click opens that window, so scripts nest as the windows do. The class grid
 * edits one partial for many subjects, the student grid every partial of one student, and both
 * must sum a total when a cell of its kind is left.
 */
#include "core/rules/absences.h"
#include "core/rules/tables/all.h"
#include "platform/forms/look.h"
#include "support/absences.h"
#include "support/school.h"

namespace tavorin {
namespace {

using testing::ElementsAre;

class PartialAbsences : public School, public testing::Test {
protected:
    PartialAbsences()
    {
        const Record maths = addSubject("B1 01", "MATEMATICA");
        const Record language = addSubject("B1 02", "LENGUA");
        // Marked in subg, so the class grid leaves it out while the student grid still lists it.
        const Record arts = addSubject("B1 03", "ARTES", {{mater::subg, "S"}});
        ana = addStudent("CANO PAZ", "ANA");
        // Beto and Carlos get the same grades as Ana. The class grid must skip both, one for reti
        // and the other for cod_ext, yet the student search finds all three.
        const Record left = addStudent("ABAD", "BETO", "B1A", {{estno::reti, "R"}});
        const Record elsewhere = addStudent("ARIAS", "CARLOS", "B1A", {{estno::cod_ext, "002"}});
        for (const Record& student : {ana, left, elsewhere})
            for (const Record& subject : {maths, language, arts})
                addGrades(student, subject);
        anaMaths = run.open(tables::G_MATES).first(mates::num_mat == ana[estno::num_mat]);
        // The justified total of 40 has no partial counts behind it, so it drops to 0 as soon as
        // anything sums it.
        fill(anaMaths, {{mates::unjustified({Quimestre::First, 1}), 4},
                        {mates::unjustified({Quimestre::First, 3}), 1},
                        {mates::justified(Quimestre::First), 40}});
    }

    Record onDisk(const Record& record) const
    {
        // Opens the folder afresh, so the check reads what was written and not a record the grid
        // still holds.
        return DataFolder{path()}.open(tables::G_MATES).record(record.number());
    }

    Record ana;
    Record anaMaths;
};

// "4 3 1 =8 0 0 0 =0 | ...": both quimestres.
QString counts(const Record& record)
{
    return absenceCounters(record, Quimestre::First) + " | " + absenceCounters(record, Quimestre::Second);
}

TEST_F(PartialAbsences, TheClassGridOpensOnlyItsPartialAndSumsTheTotalOfEachCellLeft)
{
    user.expectForm("falta_p", [&](Screen& chooser) {
        chooser.click("2do. Parcial");
        user.expectForm("fal_1p", [&](Screen& grid) {
            EXPECT_TRUE(grid.shows("Octavo Grado de Educación General Básica paralelo A"));
            EXPECT_THAT(grid.cells("Cod_mat"), ElementsAre("B1 01", "B1 02")) << "only Ana, without ARTES";
            EXPECT_EQ(grid.currentColumn(), "Inju");
            EXPECT_EQ(grid.paper(1, "f12ju"), colours::tint);
            EXPECT_NE(grid.paper(1, "f11ju"), colours::tint);
            EXPECT_EQ(grid.cell(0, "f11in"), "4");
            EXPECT_EQ(grid.cell(0, "f12in"), "") << "a count of 0 is blank";
            // The 3 goes into the second partial, and leaving the cell sums 4 + 3 + 1 = 8.
            grid.type("3\t");
            EXPECT_EQ(onDisk(anaMaths)[mates::unjustified(Quimestre::First)], 8)
                << "the closed partials count too";
            EXPECT_EQ(onDisk(anaMaths)[mates::justified(Quimestre::First)], 40)
                << "the justified total waits for its own cell";
            grid.type("\t");
            EXPECT_EQ(onDisk(anaMaths)[mates::justified(Quimestre::First)], 0)
                << "a cell left unchanged still sums";
            EXPECT_EQ(grid.currentRow(), 1);
            // The click aims at the closed first partial, but the 7 replaces the 3 in the second:
            // 4 + 7 + 1 = 12.
            grid.clickCell(0, "f11in").type("7\t");
            EXPECT_EQ(counts(onDisk(anaMaths)).left(9), "4 7 1 =12") << "a closed partial takes no cursor";
        });
        chooser.click("Continuar");

        chooser.click("1er. Parcial#2");
        user.expectForm("fal_2p", [&](Screen& grid) { grid.type("2\t5\t"); });
        chooser.click("Continuar");
        chooser.click("Salir");
    });
    choose("ACADEMICO", "Ingreso de Faltas", "por Materia, por Parcial");
    EXPECT_EQ(counts(onDisk(anaMaths)), "4 7 1 =12 0 0 0 =0 | 2 0 0 =2 5 0 0 =5");
}

TEST_F(PartialAbsences, TheStudentGridOpensEveryPartialOfEverySubject)
{
    user.expectForm("falta_est", [&](Screen& search) {
        EXPECT_EQ(search.rows(), 3);
        // Must be registered before the click that raises it. The unknown course also empties the
        // list.
        user.expectMessage("No existe curso / paralelo: B2 A");
        search.fill("Curso :", "b2").click("Filtrar");
        EXPECT_EQ(search.rows(), 0);
        search.fill("Curso :", "B1").click("Filtrar");
        EXPECT_THAT(search.cells("Num_Mat"), ElementsAre("2026-0002", "2026-0003", "2026-0001"))
            << "every campus, by surname";
        search.click("Reset#2");
        EXPECT_EQ(search.rows(), 3);
        // After the reset the first row is Ana again, although by surname she came last.
        search.clickCell(0, "Num_Mat");
        user.expectForm("falta_estud", [&](Screen& grid) {
            EXPECT_TRUE(grid.shows("CANO PAZ"));
            EXPECT_THAT(grid.cells("Cod_mat"), ElementsAre("B1 01", "B1 02", "B1 03")) << "the composite too";
            EXPECT_EQ(grid.cell(0, "Max."), "18.0");
            // JUS covers both quimestres: the stored 40 plus the new 6.
            grid.clickCell(0, "f23ju").type("6	");
            EXPECT_EQ(grid.cell(0, "JUS"), "46");
            // Nothing is typed, yet the unjustified total becomes 4 + 0 + 1 = 5, and the saved
            // justified total has gone from 40 to 0.
            grid.clickCell(0, "f11in").type("	").press(Qt::Key_Escape);
        });
        search.click("Modificar Faltas");
    });
    choose("ACADEMICO", "Ingreso de Faltas", "por Estudiante");
    EXPECT_EQ(counts(onDisk(anaMaths)), "4 0 1 =5 0 0 0 =0 | 0 0 0 =0 0 0 6 =6");
}

} // namespace
} // namespace tavorin
