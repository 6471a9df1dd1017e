/*
 * Checks packing, emptying, browsing and restructuring tables from the maintenance form, and the
 * reshape function beneath the restructuring. The fixture leaves three records, one of them
 * deleted, with indexes already written, so each test can see whether table and indexes still
 * agree after a change. Index files are checked by searching their raw bytes for a name or a
 * number. onScreen queues the script before opening the form, so a test's later checks see the
 * finished work.
 */
#include "core/rules/indexes.h"
#include "platform/base/files.h"
#include "platform/forms/table_tools.h"
#include "support/processes.h"
#include "support/school.h"
#include "support/tools.h"

namespace tavorin {
namespace {

class TableMaintenance : public School, public testing::Test {
protected:
    // LUIS is record 1, the deleted ANA record 2 and EVA record 3. The indexes are written last so
    // that they start from all three additions.
    TableMaintenance()
    {
        addStudent("VERA", "LUIS");
        addStudent("BORRADO", "ANA").markDeleted();
        addStudent("ZAMBRANO", "EVA", "B2A");
        writeIndexes(run.folder);
    }

    void onScreen(const User::Script& script)
    {
        user.expectForm("f_packza", script);
        choose("UTILITARIOS", "Pack - Zap");
    }
};

TEST_F(TableMaintenance, PackingDropsTheDeletedAndLeavesIndexesThatAgreeWithTheTable)
{
    onScreen([&](Screen& form) {
        EXPECT_TRUE(form.shows("Programa Peligroso ejecutar con ciudado"));
        EXPECT_EQ(form.caption(), "Pack   Zap   (programa peligroso)");
        // Three records less the deleted one leaves two.
        user.expectMessage("G_ESTNO.dbf reg.actuales:         2");
        form.click("Pack G_ESTNO");
        user.expectMessage("G_ESTNO.dbf reg.actuales:         2"); // nothing left to drop
        form.click("Pack G_ESTNO");
    });
    EXPECT_EQ(run.open(tables::G_ESTNO).recordCount(), 2);
    EXPECT_EQ(user.prompts.back().timeout, std::chrono::milliseconds{});

    // The class lists by sex find every student.
    for (const QString index : {"G_ESTNO.idx", "G_ESTNO1.idx", "G_ESTNO2.idx"}) {
        const QByteArray bytes = files::read(path(index));
        // An index holds either the surname or the number, depending on its key, so finding one of
        // them is enough.
        EXPECT_TRUE(bytes.contains("VERA") || bytes.contains("2026-0001")) << index.toStdString();
        // The dropped student must be in none of the indexes, under name or number.
        EXPECT_FALSE(bytes.contains("BORRADO") || bytes.contains("2026-0002")) << index.toStdString();
    }
    EXPECT_TRUE(tablesAreFree());
}

TEST_F(TableMaintenance, EmptyingAsksFirst)
{
    onScreen([&](Screen& form) {
        // This count includes the deleted record, so it says 3 where packing would leave 2.
        user.expectQuestion("G_ESTNO.dbf:         3\nSeguro de Eliminar todos los registros?", Answer::No);
        form.click("Zap G_ESTNO");
        EXPECT_EQ(run.open(tables::G_ESTNO).recordCount(), 3);
        user.expectQuestion("G_ESTNO.dbf:         3", Answer::Yes);
        user.expectMessage("G_ESTNO.dbf reg.actuales:         0");
        form.click("Zap G_ESTNO");
    });
    EXPECT_EQ(run.open(tables::G_ESTNO).recordCount(), 0);
    // This result is shown with a three-second timeout, unlike the zero timeout after packing.
    EXPECT_EQ(user.prompts.back().timeout, std::chrono::seconds{3});
    // Emptying the table must empty its indexes too, or they would point to records that no longer
    // exist.
    EXPECT_FALSE(files::read(path("G_ESTNO2.idx")).contains("VERA"));
}

TEST_F(TableMaintenance, ATableThatAnotherProgramHoldsIsRefusedAndLeftAsItWas)
{
    const QByteArray before = files::read(path("g_estno.dbf"));
    // A real second process opens the table. The pause keeps `held` alive, and with it the hold on
    // the table, until the test kills the process.
    ChildProcess otherSession{[&] {
        DataFolder theirs{path()};
        const Table held = theirs.open(tables::G_ESTNO);
        ChildProcess::pause();
    }};
    // Without this wait the buttons could be clicked before the other process has opened the
    // table.
    ASSERT_TRUE(otherSession.waitUntilPaused());
    onScreen([&](Screen& form) {
        for (const QString button : {"Pack G_ESTNO", "Zap G_ESTNO", "Modi Stru G_ESTNO"}) {
            user.expectMessage("No se puede realizar este proceso, otro usuario activo");
            form.click(button);
        }
    });
    // All three operations were refused, so not one byte may have changed.
    EXPECT_EQ(files::read(path("g_estno.dbf")), before);
    otherSession.kill();
}

TEST_F(TableMaintenance, TheBrowseWindowEditsTheRecordsAndTheIndexesFollow)
{
    onScreen([&](Screen& form) {
        user.expectForm("browse", [&](Screen& browse) {
            // The deleted record is not listed, so two of the three show.
            EXPECT_EQ(browse.rows(), 2);
            EXPECT_EQ(browse.headings().mid(0, 3), (QStringList{"num_mat", "apellid", "nombres"}));
            // The line break at the end confirms the cell before the window is left.
            browse.clickCell(0, "apellid").type("VERAS\n");
            browse.click("Salir");
        });
        form.click("Browse G_ESTNO");
    });
    EXPECT_EQ(run.open(tables::G_ESTNO).record(1)[estno::apellid], "VERAS");
    EXPECT_TRUE(files::read(path("G_ESTNO1.idx")).contains("VERAS"));
}

TEST_F(TableMaintenance, TheStructureGrowsFreelyAndShrinksOnlyAfterAQuestion)
{
    onScreen([&](Screen& form) {
        user.expectForm("modi_stru", [&](Screen& design) {
            EXPECT_EQ(design.cell(1, "Campo"), "NOM_MAT");
            // The click comes before rows() is evaluated, so the count includes the new field and
            // the width goes into the last row.
            design.click("Insertar").type("NUEVO\t").clickCell(design.rows() - 1, "Ancho").type("6\n");
            design.click("Aceptar");
        });
        form.click("Modi Stru G_MATER");
        // This button works on a table picked from a file chooser instead of a fixed one.
        user.expectChooser(path("g_etnia.dbf"));
        user.expectForm("modi_stru", [&](Screen& design) {
            design.clickCell(0, "Ancho").type("50\n");
            design.click("Aceptar");
        });
        form.click("Modify Structure");
    });
    // The field was typed as NUEVO and is found in small letters.
    EXPECT_TRUE(run.open(tables::G_MATER).field(u"nuevo"));
    EXPECT_EQ(run.open(tables::G_MATER).field(u"nuevo")->width, 6);
    EXPECT_EQ(run.open(tables::G_ETNIA).fields()[0].width, 50);
    // Widening the field keeps all six records.
    EXPECT_EQ(run.open(tables::G_ETNIA).count(), 6);
}

// Works on a table in memory, without the school or the form.
TEST(Reshape, AChangedFieldKeepsWhatItsNewTypeCanHoldAndTheDeletedStayDeleted)
{
    const TextField code{"code", 6};
    const TextField note{"note", 4};
    const TextField gone{"gone", 3};
    const Table table = Table::inMemory({code, note, gone});
    for (const auto& [text, value] : {std::pair{"12", "AB"}, {"X7", "CD"}, {"123456", "EF"}})
        table.append([&](const Record& record) {
            record.set(code, text);
            record.set(note, value);
            record.set(gone, "zz");
        });
    table.record(2).markDeleted();

    // The new fields are matched to the old ones by name: code turns from text into a number, note
    // shrinks from four characters to one, and gone is left out and so dropped.
    const IntField number{"code", 6};
    const TextField shorter{"note", 1};
    reshape(table, {number, shorter});
    ASSERT_EQ(table.recordCount(), 3);
    EXPECT_EQ(table.fields().size(), 2u);
    // The text "12" has become the number 12.
    EXPECT_EQ(table.record(1)[number], 12);
    // Reshaping carries the deletion mark over and does not drop the record, so the count stays at
    // three.
    EXPECT_TRUE(table.record(2).isDeleted());
    EXPECT_EQ(table.record(3)[number], 123456);
    // "AB" is cut to the new width of one.
    EXPECT_EQ(table.record(1)[shorter], "A");
}

} // namespace
} // namespace tavorin
