/*
 * Exercises the grade history viewer from its menu entry, through a form that picks the partial,
 * to the grid and its three filter buttons. The fixture writes five history records for one
 * period, and the test then applies filters in sequence, so each step starts from the boxes and
 * view the previous one left. Form handlers and expected messages are registered ahead of the
 * click or menu choice that triggers them.
 */
#include "core/rules/tables/history.h"
#include "support/school.h"

namespace tavorin {
namespace {

using testing::ElementsAre;

class HistoryViewer : public School, public testing::Test {
protected:
    HistoryViewer()
    {
        // Append order matters: the unfiltered grid is expected to list ZAPATA, ALBA, ALBA, MORA,
        // ZAPATA exactly as stored. Names, courses and parallels are mixed so that each filter
        // gives a different sequence.
        merged("2026-0002", "B1 02", "ZAPATA", "A", "ADM");
        merged("2026-0001", "B1 02", "ALBA", "B", "ADM");
        merged("2026-0001", "B1 03", "ALBA", "B", "ADM");
        merged("2026-0003", "B2 01", "MORA", "A", "ADM");
        merged("2026-0002", "B1 02", "ZAPATA", "A", "SEC"); // the same file merged again
    }

    void merged(const QString& num_mat, const QString& cod_mat, const QString& apellid, const QString& paral,
                const QString& inicial)
    {
        run.open(tables::history(period)).append([&](const Record& row) {
            row.set(mates::num_mat, num_mat);
            row.set(mates::cod_mat, cod_mat);
            row.set(mates::apellid, apellid);
            // The course is the first two characters of the subject code, so "B1 02" is stored
            // under "B1".
            row.set(mates::curso, cod_mat.left(2));
            row.set(mates::paral, paral);
            row.set(mates::partial(period), 8.5_grade);
            row.set(historial::inicial, inicial);
        });
    }

    // Although declared last, this is initialised before the constructor body runs, so merged()
    // can already use it there. It must match the partial clicked in the chooser.
    const Period period{Quimestre::First, 2};
};

TEST_F(HistoryViewer, EachFilterReplacesTheOneBeforeAndFallsBackToTheStoredOrder)
{
    user.expectForm("notas_ver_pa", [&](Screen& chooser) {
        chooser.click("2do. Parcial");
        user.expectForm("notas_ver_par", [&](Screen& viewer) {
            EXPECT_EQ(viewer.caption(), "Ver Notas del Docente 1.Quim. 2.Parcial");
            EXPECT_EQ(viewer.headings().size(), 88u);
            EXPECT_EQ(viewer.headings().front(), "num_mat");
            EXPECT_EQ(viewer.headings().at(12), "nota12");
            EXPECT_THAT(viewer.cells("apellid"), ElementsAre("ZAPATA", "ALBA", "ALBA", "MORA", "ZAPATA"));

            viewer.click("Filtrar");
            EXPECT_THAT(viewer.cells("apellid"), ElementsAre("ALBA", "ZAPATA", "ZAPATA")) << "B1 02, by name";
            EXPECT_THAT(viewer.cells("inicial"), ElementsAre("ADM", "ADM", "SEC"));

            // Row 1 of the filtered view is a ZAPATA record. Afterwards the subject box holds only
            // "B1", which matches as a prefix: three records of "B1 02" plus one of "B1 03" give
            // 4.
            viewer.clickCell(1, "apellid").click("Matricula:");
            EXPECT_EQ(viewer.text("Materia:"), "B1");
            viewer.click("Filtrar");
            EXPECT_EQ(viewer.rows(), 4) << "every subject of B1";

            // No record has this number, so the viewer reports it and goes back to all five rows.
            user.expectMessage("No existe filtro: 2015-0001");
            viewer.click("Filtrar#2");
            EXPECT_EQ(viewer.rows(), 5);
            EXPECT_EQ(viewer.currentRow(), 0);

            // An empty parallel matches both A and B within B1: the two ZAPATA rows (A) precede
            // the two ALBA rows (B), and MORA stays out because her course is B2.
            viewer.fill("paral :", "").click("Filtrar#3");
            EXPECT_THAT(viewer.cells("apellid"), ElementsAre("ZAPATA", "ZAPATA", "ALBA", "ALBA"))
                << "by parallel";
            user.expectMessage("No existe curso / paralelo: B3 A");
            viewer.fill("curso :", "B3").fill("paral :", "A").click("Filtrar#3");
            EXPECT_EQ(viewer.rows(), 5);
            // This fallback leaves no current row, unlike the previous one, which selected row 0.
            EXPECT_EQ(viewer.currentRow(), -1);

            // With the stored order back, grid row 0 is record 1, so the typed 3 would show up
            // there if it were saved.
            viewer.clickCell(0, "nota12").type("3\n");
            EXPECT_EQ(run.open(tables::history(period)).record(1)[mates::partial(period)], 8.5_grade)
                << "the history is not edited";
        });
        chooser.click("Continuar");

        // The fixture stored nothing for this partial, so the grid is empty and even the default
        // subject filter finds no match.
        chooser.click("1er. Parcial");
        user.expectForm("notas_ver_par", [&](Screen& viewer) {
            EXPECT_EQ(viewer.caption(), "Ver Notas del Docente 1.Quim. 1.Parcial");
            EXPECT_EQ(viewer.rows(), 0);
            EXPECT_EQ(viewer.headings().size(), 84u);
            EXPECT_EQ(viewer.headings().front(), "cod_ext");
            EXPECT_EQ(viewer.text("Materia:"), "B1 02") << "every opening starts again";
            user.expectMessage("No existe filtro: B1 02");
            viewer.click("Filtrar");
        });
        chooser.click("Continuar");
    });
    choose("ACADEMICO", "Ver Notas con parametros");
}

} // namespace
} // namespace tavorin
