/*
 * Runs the backup and restore forms with a scripted user against a throwaway school folder.
 * Expected forms, messages and questions are queued on `user` before the click that raises them,
 * and a form's script runs while that form is open. The tests then look at the files left in the
 * folder or on the stick, and at backupDue, to tell a finished backup from one that only closed
 * its form.
 */
#include "maintenance/screens/backups.h"

#include "maintenance/rules/backup.h"
#include "platform/base/files.h"
#include "platform/base/temporary_folder.h"
#include "support/school.h"

namespace tavorin {
namespace {

class BackupScreens : public School, public testing::Test {
protected:
    // D points to a subfolder of the stick that the fixture does not create, so it acts as a drive
    // that is not there, while E is the stick itself.
    BackupScreens() { run.configuration.drives = {{u'D', stick.path("retirada")}, {u'E', stick.path()}}; }

    TemporaryFolder stick;
};

TEST_F(BackupScreens, TheForcedOneIsLeftOnlyByMakingTheBackup)
{
    user.expectForm("respaldos", [&](Screen& forced) {
        EXPECT_EQ(forced.text("hoy"), "G20261209");
        EXPECT_TRUE(forced.shows("Respaldar en:" + path("respaldo")));
        // Neither Escape nor the close box may end the forced form; the steps after this still
        // work on it.
        forced.press(Qt::Key_Escape).closeBox();
        user.expectMessage("una letra y ocho dígitos");
        // One letter and four digits fall short of the pattern, so this is refused; h20150731 has
        // the eight digits and passes.
        forced.fill("hoy", "h2015").click("Respaldar");
        user.expectMessage("Respados efectuados");
        forced.fill("hoy", "h20150731").click("Respaldar");
        EXPECT_FALSE(forced.isOpen());
    });
    respaldos(run);
    // The name was typed with a small h but is stored with a capital, and the refused attempt left
    // no file behind.
    EXPECT_EQ(files::namesIn(path("respaldo")), QStringList{"H20150731.zip"});
}

TEST_F(BackupScreens, AFailedForcedBackupLetsTheStartGoOn)
{
    // Overwriting a table with plain text makes the backup fail.
    files::write(path("G_MATES.dbf"), "dañado");
    user.expectForm("respaldos", [&](Screen& forced) {
        user.expectMessage("No se pudo efectuar el respaldo");
        forced.type("\n");
        EXPECT_FALSE(forced.isOpen());
    });
    respaldos(run);
    // A failed backup does not count, so the backup is still due.
    EXPECT_TRUE(backupDue(run));
}

TEST_F(BackupScreens, TheExternalBackupGoesToTheDriveAlone)
{
    logInAs(addAccount("SEC", "S"));
    user.expectForm("f_respaldos", [&](Screen& backups) {
        EXPECT_FALSE(backups.isEnabled("Recuperar un Respaldo"));
        EXPECT_TRUE(backups.shows("E: " + QDir{stick.path()}.dirName()));
        // Nothing has been typed into desti yet, so the first attempt goes to D and fails.
        user.expectMessage("No es posible crear D:/G-RESPALDO");
        backups.click("Respaldo Externo");
        user.expectMessage("Respados efectuados\nE:/G-RESPALDO/G20261209.ZIP");
        backups.fill("desti", "e").click("Respaldo Externo");
        EXPECT_FALSE(backups.isOpen());
    });
    choose("UTILITARIOS", "Respaldar Información");
    EXPECT_EQ(files::namesIn(stick.path("G-RESPALDO")), QStringList{"G20261209.zip"});
    // The copy on the stick does not stand in for the local one: the backup stays due.
    EXPECT_TRUE(backupDue(run));
}

TEST_F(BackupScreens, AnAdministratorRestoresAfterTwoQuestions)
{
    // The archive is made before the student is added, so it holds no students; a restore shows as
    // the count going from 1 to 0.
    makeBackup(run.folder, stick.path("G-RESPALDO"), "G20261201");
    addStudent("VERA", "LUIS");
    const auto restore = [&](Screen& form) {
        user.expectMessage("No ha definido el archivo zip de origen o no exite");
        form.click("Recuperar");
        user.expectChooser(path("G_ESTNO.dbf"));
        user.expectMessage("no es un archivo zip");
        form.click("buscar").click("Recuperar");

        user.expectQuestion("Seguro de recuperar información\nesto reemplaza la existente", Answer::No);
        // The path has a small drive letter, backslashes and small letters, and must still lead to
        // the archive on the stick. The first answer is No, so the count below is still 1.
        form.fill("desti", "e:\\g-respaldo\\g20261201.zip").click("Recuperar");
        EXPECT_EQ(run.open(tables::G_ESTNO).count(), 1);
        user.expectQuestion("Seguro de recuperar información", Answer::Yes);
        user.expectMessage("Proceso completo\npara terminar\nUTILITARIOS/REINDEXAR");
        form.click("Recuperar");
        EXPECT_FALSE(form.isOpen());
    };
    user.expectForm("f_respaldos", [&](Screen& backups) {
        user.expectQuestion("desea Sobrescribir ?", Answer::Yes);
        user.expectForm("f_respaldo", restore);
        backups.click("Recuperar un Respaldo");
        user.expectMessage("Respados efectuados");
        backups.click("Respaldar");
    });
    choose("UTILITARIOS", "Respaldar Información");
    EXPECT_EQ(run.open(tables::G_ESTNO).count(), 0);
    // Here the ordinary backup was made after the restore, so none is due.
    EXPECT_FALSE(backupDue(run));
}

} // namespace
} // namespace tavorin
