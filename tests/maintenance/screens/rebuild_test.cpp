/*
 * Runs the rebuild form on a school folder and checks which records survive, which tables are
 * refused and what the user is told. The form announces each table in `user.notices` as it reaches
 * it, and the disk test uses the last notice to decide when to fail. A table that cannot be
 * rebuilt gets its own message and is named again in a summary at the end, while the others are
 * still processed.
 */
#include "maintenance/rules/rebuild.h"

#include "platform/base/files.h"
#include "platform/base/os_file.h"
#include "support/school.h"

namespace tavorin {
namespace {

class RebuildScreen : public School, public testing::Test {};

TEST_F(RebuildScreen, RebuildsEveryTableAndNamesThoseThatAnotherDesktopHolds)
{
    addStudent("VERA", "LUIS");
    addStudent("BORRADO", "ANA").markDeleted();
    // Only the student number is filled in, and the rebuild drops the row although that student
    // stays.
    add(tables::G_FALTAS, {{faltas::num_mat, "2026-0001"}});
    // A second DataFolder on the same path plays the other desktop. `held` is not read again, but
    // it must live to the end of the test to keep the table in use.
    DataFolder otherDesktop{path()};
    const Table held = otherDesktop.open(tables::G_INSCRIP);

    user.expectForm("reconstruir", [&](Screen& form) {
        EXPECT_TRUE(form.shows("Debe existir la Carpeta: RECONSTRUYE"));
        user.expectMessage("Otro usuario esta usando la base G_INSCRIP");
        user.expectMessage("No se reconstruyeron:\nOtro usuario esta usando la base G_INSCRIP");
        form.click("Iniciar Reconstruir");
        EXPECT_FALSE(form.isOpen());
    });
    choose("UTILITARIOS", "Reconstruir Bases");

    // Two records were written; the one marked deleted is gone for good.
    EXPECT_EQ(run.open(tables::G_ESTNO).recordCount(), 1);
    EXPECT_EQ(run.open(tables::G_FALTAS).recordCount(), 0);
    EXPECT_TRUE(user.notices.contains("Procesando g_mates.dbf"));
    EXPECT_TRUE(user.notices.contains("Procesando g_atraso.dbf"));
    // The last prompt is the summary, which has the stop icon and a zero timeout.
    EXPECT_EQ(user.prompts.back().icon, Icon::Stop);
    EXPECT_EQ(user.prompts.back().timeout, std::chrono::milliseconds{});
}

// The disk fills while the students and the grade records are written, and has room again for the
// tables after them.
TEST_F(RebuildScreen, AFullDiskIsNamedWithItsTableAndTheRebuildGoesOn)
{
    addStudent("VERA", "LUIS");
    addStudent("BORRADO", "ANA").markDeleted();
    add(tables::G_FALTAS, {{faltas::num_mat, "2026-0001"}});
    // The bytes are kept so that the table can be compared whole, deleted record included.
    const QByteArray students = files::read(path("g_estno.dbf"));
    // The watch is called during file work and throws while the latest notice names one of the two
    // tables. It must stay in scope during the rebuild, and it stops failing by itself once the
    // next table is announced.
    const files::StepWatch fullDisk{[&](const QString&) {
        if (user.notices.endsWith("Procesando g_estno.dbf")
            || user.notices.endsWith("Procesando g_mates.dbf"))
            throw os::DiskFull{};
    }};

    user.expectForm("reconstruir", [&](Screen& form) {
        user.expectMessage("No se pudo reconstruir la base G_ESTNO: no queda espacio en el disco.");
        user.expectMessage("No se pudo reconstruir la base G_MATES: no queda espacio en el disco.");
        user.expectMessage("No se reconstruyeron:\n"
                           "No se pudo reconstruir la base G_ESTNO: no queda espacio en el disco.\n"
                           "No se pudo reconstruir la base G_MATES: no queda espacio en el disco.");
        form.click("Iniciar Reconstruir");
    });
    choose("UTILITARIOS", "Reconstruir Bases");

    // A failed rebuild must leave the old file untouched, byte for byte.
    EXPECT_EQ(files::read(path("g_estno.dbf")), students);
    EXPECT_TRUE(user.notices.contains("Procesando g_atraso.dbf"));
    // The empty table shows that G_FALTAS was rebuilt in spite of the earlier failures.
    EXPECT_EQ(run.open(tables::G_FALTAS).recordCount(), 0);
}

TEST_F(RebuildScreen, CleansTheNamesAndNeedsItsFolderToRebuild)
{
    addStudent("PÉREZ  MORA", "ÁNGEL");
    // Without this folder the rebuild button is disabled, but cleaning the names does not need it.
    QDir{path("reconstruye")}.removeRecursively();
    user.expectForm("reconstruir", [&](Screen& form) {
        EXPECT_FALSE(form.isEnabled("Iniciar Reconstruir"));
        form.click("Chequear Tildes y Espacios");
        EXPECT_FALSE(form.isOpen());
    });
    choose("UTILITARIOS", "Reconstruir Bases");
    EXPECT_TRUE(tablesAreFree());
    const Record student = run.open(tables::G_ESTNO).record(1);
    // The accent is gone and the two blanks have become one.
    EXPECT_EQ(student[estno::apellid], "PEREZ MORA");
    EXPECT_EQ(student[estno::nombres], "ANGEL");
}

} // namespace
} // namespace tavorin
