/*
 * Runs the program over the folder of a sample school: opening it, logging in, showing the menu
 * and ending, with the refusals and failures along the way. Two runs are in play. The school's own
 * run prepares and inspects the folder, while the program works with fresh, which learns what it
 * needs from the files. The calls must come in the order openSchool, logIn, showMenu. One test
 * kills operations midway and checks what the next start clears away.
 */
#include "app/program.h"

#include "app/entries.h"
#include "core/rules/data_files.h"
#include "core/rules/start_up.h"
#include "core/screens/mailing.h"
#include "exchange/rules/package.h"
#include "maintenance/rules/backup.h"
#include "platform/base/files.h"
#include "platform/base/os_file.h"
#include "platform/services/zip.h"
#include "support/failures.h"
#include "support/mail_server.h"
#include "support/processes.h"
#include "support/school.h"

#include <QDirIterator>
#include <QMenuBar>
#include <QRegularExpression>
#include <QScopeGuard>

namespace tavorin {
namespace {

// The school's folder, and a run that knows nothing of it yet.
struct Launch : testing::Test, School {
    // Drive E is mapped to a folder beside the school's, so scratch files land where the tests can
    // look at them.
    Launch()
    {
        fresh.clock = run.clock;
        fresh.configuration.drives[u'E'] = path("../stick");
        files::makeFolder(path("../stick"));
    }

    // Replaces the closing handler alone, so the closing pad can be tried without carrying out a
    // real year's closing.
    static Entries withClosingForm(Handler cierre)
    {
        Entries entries = allEntries();
        entries[Entry::cierre] = std::move(cierre);
        return entries;
    }

    // Types the password, Enter twice, the drive letter E and Enter. The form must have closed by
    // itself after the last key.
    bool logIn(const QString& keys = QString{password} + "\n\nE\n")
    {
        user.expectForm("f_clave", [&](Screen& login) { EXPECT_FALSE(login.type(keys).isOpen()); });
        return program.logIn();
    }

    void reachTheMenu()
    {
        // With this archive in place no backup form is expected on the way to the menu; the test
        // that writes none has to deal with it.
        files::write(path("respaldo/G20261201.zip"), "");
        ASSERT_TRUE(program.openSchool() && logIn());
        program.showMenu();
    }

    // Pads are counted from 1, so pad(7) triggers the action at index 6.
    void pad(int number) { program.window().menuBar()->actions().at(number - 1)->trigger(); }
    bool ended() { return !program.window().isVisible(); }

    void enrolTwoToAFolio()
    {
        // Saved to the scratch folder only. Finding 12 in the data folder later proves that the
        // program carried the counters over.
        fresh.folios = {.fol1 = 12, .fol4 = 2};
        fresh.folios.save(fresh.scratchFolder);
    }

    void expectClosingQuestion(Answer answer)
    {
        user.expectMessage("CHEQUEAR SI NO EXISTE OTRO USUARIO EN EL SISTEMA");
        user.expectMessage("solo lo puede realizar una sola vez");
        user.expectQuestion("Esta seguro de continuar", answer);
    }

    tavorin::Run fresh{user, path()};
    Handler closingForm;
    // The lambda reads closingForm when it is called, so a test may set it after the program is
    // built. The program refers to fresh, which therefore has to be declared before it.
    Program program{fresh, withClosingForm([this](tavorin::Run& run) { closingForm(run); })};
};

TEST_F(Launch, GoesFromLoginThroughTheForcedBackupToTheMenuAndOut)
{
    addArtwork();
    run.settings.set(it::ciudad, "Loja");
    run.settings.set(it::seccion, "../NOCHE ");
    // Written to disk because fresh reads its settings from there, not from this run.
    run.settings.save(run.folder);
    files::write(path("arch/Motor.DLL"), "");
    files::write(path("carta.bak"), "");

    ASSERT_TRUE(program.openSchool());
    ASSERT_TRUE(logIn());
    // The day fills two places, hence the two blanks before the 9.
    EXPECT_EQ(fresh.fechita, "Loja,  9 de diciembre de 2026");
    EXPECT_TRUE(Screen{program.window()}.shows("Usuario :" + run.account.nombre));
    // cleanPath resolves each "..", so a scratch folder that the section ../NOCHE had led out of
    // TMP would fail here.
    EXPECT_TRUE(QDir::cleanPath(fresh.scratchFolder).startsWith(QDir::cleanPath(path("../stick/TMP")) + '/'));
    for (const char* made : {"ADM.mem", "G_ESTNO2.idx", "../stick/TMP/ayuda.txt", "../stick/TMP/Motor.DLL"})
        EXPECT_TRUE(run.folder.has(made)) << made;

    user.expectForm("respaldos", [&](Screen& backup) {
        EXPECT_EQ(user.notices.last(), "Miercoles");
        user.expectMessage("Respados efectuados");
        backup.click("Respaldar");
    });
    program.showMenu();
    EXPECT_TRUE(run.folder.has("respaldo/G20261209.zip"));

    enrolTwoToAFolio();
    // Lists the folder before the end, less ADM.mem, which must go. G_ABANDE.DBF is written after
    // the listing, so the comparison below also demands its removal, and that nothing else is
    // lost.
    QStringList kept = files::namesIn(path());
    kept.removeOne("ADM.mem");
    files::write(path("G_ABANDE.DBF"), "");
    program.window().close();
    EXPECT_TRUE(ended());
    EXPECT_EQ(files::namesIn(path()), kept);
    EXPECT_EQ(FolioCounters::load(path()).fol1, 12);
}

// A backup, a support mail or an unpacking killed at any step leaves no draft of its archive and no
// copy of the tables after the next start, neither in the data folder nor in the system's temporary
// folder nor among the scratch files; but a start never takes away what another desktop is writing.
TEST_F(Launch, SweepsWhatAKilledBackupMailOrUnpackingLeftButNothingInUse)
{
    // Three files are enough for the checks, and fewer files mean fewer steps at which to kill
    // each operation.
    for (const QString& name : dataFilesIn(path()))
        if (!QStringList{"G_ESTNO.dbf", "G_SECRE.dbf", Settings::fileName}.contains(name,
                                                                                    Qt::CaseInsensitive))
            files::remove(path(name));
    const MailServer server;
    server.serve(run.configuration);
    server.serveInstitution(run);

    const QString temporary = path("../temporal");
    files::makeFolder(temporary);
    const QByteArray systemTemporary = qgetenv("TMPDIR");
    // Points the system's temporary folder at an empty one of the test's own, so whatever is found
    // there was left by the operations. The guard puts the variable back even when an assertion
    // ends the test early.
    qputenv("TMPDIR", QFile::encodeName(temporary));
    const auto putBack = qScopeGuard([&] { qputenv("TMPDIR", systemTemporary); });
    ASSERT_EQ(QDir{QDir::tempPath()}, QDir{temporary});

    run.configuration.drives[u'E'] = path("../stick");
    ASSERT_TRUE(prepareScratchFolder(run, "E"));
    const QString returned = path("../stick/devuelto.zip");
    files::makeFolder(path("../paquete"));
    files::write(path("../paquete/g_prof_tmp.dbf"), files::read(path("G_ESTNO.dbf")));
    zipFolder(path("../paquete"), returned, "");

    const QString backups = path("respaldo");
    const auto everything = [](const QString& folder) {
        QStringList names;
        for (QDirIterator each{folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                               QDirIterator::Subdirectories};
             each.hasNext();)
            names << QDir{folder}.relativeFilePath(each.next());
        return names;
    };
    const auto ours = [&] {
        // In the data and backup folders only drafts count, known by their names; the temporary
        // and scratch folders must hold nothing whatever.
        QStringList left =
            QDir{path()}.entryList({".tavorin-*"}, QDir::AllEntries | QDir::Hidden)
            + QDir{backups}.entryList({"*.tmp", ".tavorin-*"}, QDir::AllEntries | QDir::Hidden);
        return left + everything(temporary) + everything(run.scratchFolder);
    };
    // Stands for the next start of the program: a new run over the same folder, with the same
    // clock and drives. The scratch folder is prepared separately, as openSchool is not followed
    // by a login here.
    const auto startAgain = [&] {
        tavorin::Run next{user, path()};
        next.clock = run.clock;
        next.configuration = run.configuration;
        ASSERT_TRUE(Program(next, allEntries()).openSchool());
        ASSERT_TRUE(prepareScratchFolder(next, "E"));
    };
    const std::vector<std::pair<const char*, std::function<void()>>> operations{
        {"backup", [&] { makeBackup(run.folder, backups, "G20261209"); }},
        {"support mail",
         [&] {
             user.expectMessage("El mensaje se envió con éxito");
             EXPECT_TRUE(sendDataToSupport(run, "Datos", "Los datos"));
         }},
        {"unpacking",
         [&] {
             const UnpackedZip unpacked{run, returned};
             EXPECT_EQ(unpacked.files(), 1);
         }},
    };
    for (const auto& [name, operation] : operations) {
        SCOPED_TRACE(name);
        // The backups are removed before each attempt, so an archive found afterwards comes from
        // that attempt.
        killAtEachStep({[&] { QDir{backups}.removeRecursively(); }, operation,
                        [&](bool completed) {
                            startAgain();
                            EXPECT_EQ(ours(), QStringList{});
                            // A killed backup may leave no archive, but one that bears the final
                            // name must be readable and contain the tables, whether or not the
                            // operation was completed.
                            if (name == std::string_view{"backup"}
                                && (completed || files::exists(backups + "/G20261209.zip")))
                                EXPECT_THAT(zipEntries(backups + "/G20261209.zip"),
                                            testing::Contains("G_SECRE.dbf"));
                        }});
    }

    // Two leftovers that no process holds. They must go at the next start even while another
    // desktop is writing beside them.
    files::makeFolder(backups);
    files::write(backups + "/G20261208.zip.0a1b2c3d.tmp", "de una versión anterior, que no bloqueaba");
    files::makeFolder(run.scratchFolder + "/paquete-a1B2c3");
    files::write(run.scratchFolder + "/paquete-a1B2c3/G_ESTNO.dbf", "de una versión anterior");
    // The child pauses with its archive and both staging folders still in scope, so they remain in
    // use until it is resumed.
    ChildProcess otherDesktop{[&] {
        StagedFile archive{backups + "/G20261209.zip"};
        archive.append("a medio escribir");
        const StagingFolder tables{path()};
        const StagingFolder unpacked{run.scratchFolder};
        files::write(tables.path("G_SECRE.dbf"), "copia");
        files::write(unpacked.path("G_ESTNO.dbf"), "copia");
        ChildProcess::pause();
    }};
    ASSERT_TRUE(otherDesktop.waitUntilPaused());
    QStringList writing = ours();
    // What the start must leave alone: everything found now except the two leftovers. The count
    // takes only names without a slash, so files inside the staging folders are not included.
    writing.removeIf(
        [](const QString& name) { return name.contains("G20261208") || name.startsWith("paquete-"); });
    ASSERT_EQ(writing.filter(QRegularExpression{"^\\.tavorin-[^/]*$"}).size(), 5)
        << writing.join(" ").toStdString();
    startAgain();
    EXPECT_EQ(ours(), writing);
    otherDesktop.resume();
    EXPECT_TRUE(otherDesktop.succeeds());
    // No new start is needed here: the other desktop cleans up after itself when it ends.
    EXPECT_EQ(ours(), QStringList{});
}

TEST_F(Launch, RefusesAFolderThatItCannotWorkIn)
{
    files::remove(path("G_ESTNO.dbf"));
    user.expectMessage("No Existe Base de Datos G_ESTNO.DBF ");
    EXPECT_FALSE(program.openSchool());

    files::remove(path(Settings::fileName));
    user.expectMessage("No Existe Archivo de configuraciones ");
    EXPECT_FALSE(program.openSchool());

    // The earlier faults remain, so the messages show the order of the checks: an unfinished
    // closing comes first, then missing settings, then the missing student table.
    files::write(path(unfinishedClosingFile), "");
    user.expectMessage("repita el Cierre Año Lectivo");
    EXPECT_FALSE(program.openSchool());
}

TEST_F(Launch, StartsWithoutCampusesOrSupportFilesAndBesideADesktopThatHoldsATable)
{
    for (const char* name : {"G_EXTEN.dbf", "arch/ayuda.txt", "G_MATER.idx", "G_PROFE.idx"})
        files::remove(path(name));
    // A second DataFolder plays the other desktop, holding one table exclusively and sharing
    // another.
    DataFolder other{path()};
    const Exclusive held{other.open(tables::G_MATER)};
    const Table shared = other.open(tables::G_PROFESOR);

    ASSERT_TRUE(program.openSchool());
    EXPECT_EQ(fresh.campus.cod_ext, "");
    // The missing index is made again for the shared table, while that of the table held
    // exclusively is passed over without stopping the start.
    EXPECT_TRUE(run.folder.has("G_PROFE.idx"));
    EXPECT_FALSE(run.folder.has("G_MATER.idx"));

    user.expectForm("f_clave", [](Screen& login) { login.type(password).fill("dir_aux", "E"); });
    user.expectMessage("error, uno de los archivos no existe en ARCH\\");
    EXPECT_TRUE(program.logIn());
}

TEST_F(Launch, EndsOnABlankOrUnknownPasswordOrAnUnusableScratchDrive)
{
    ASSERT_TRUE(program.openSchool());
    EXPECT_FALSE(logIn("\n\n\n"));

    user.expectForm("f_clave", [](Screen& login) { login.type("SECRETA").click("Ok"); });
    user.expectMessage("No existe clave\n\nIntente nuevamente");
    EXPECT_FALSE(program.logIn());

    // A plain file named TMP makes it impossible to create the folder of that name.
    files::write(path("../stick/TMP"), "a file where the folder should be");
    user.expectForm("f_clave", [](Screen& login) { login.type(password).fill("dir_aux", "e"); });
    user.expectMessage("No se puede crear la carpeta temporal en la unidad E:");
    EXPECT_FALSE(program.logIn());
    // A successful login leaves ADM.mem in the folder; none of these attempts may.
    EXPECT_FALSE(run.folder.has("ADM.mem"));
}

TEST_F(Launch, TheClosingPadNeedsTheStudentsAloneAndReleasesThemOnNo)
{
    reachTheMenu();
    DataFolder other{path()};
    {
        // Even a shared opening by another desktop blocks the closing. The table is released at
        // the end of this block, before the second try.
        const Table inUse = other.open(tables::G_ESTNO);
        user.expectMessage("No se puede realizar este proceso, otro usuario presente");
        pad(7);
    }
    expectClosingQuestion(Answer::No);
    pad(7);
    // After a No the students must be free for others again.
    EXPECT_TRUE(other.tryOpen(tables::G_ESTNO));
    EXPECT_FALSE(ended());
}

TEST_F(Launch, TheClosingFormGetsTheLatestCountersAndEndsTheProgram)
{
    reachTheMenu();
    enrolTwoToAFolio();
    closingForm = [&](tavorin::Run& closing) {
        // While the closing form runs, the students are held exclusively and the counters have
        // already reached the data folder.
        EXPECT_FALSE(DataFolder{path()}.tryOpen(tables::G_ESTNO));
        EXPECT_EQ(FolioCounters::load(path()).fol1, 12);
        // Changes the scratch counters during the closing. The 12 expected at the end shows that
        // they are not carried over a second time.
        FolioCounters{.fol1 = 1, .fol4 = 2}.save(closing.scratchFolder);
    };
    expectClosingQuestion(Answer::Yes);
    pad(7);

    EXPECT_TRUE(ended());
    EXPECT_FALSE(run.folder.has("ADM.mem"));
    EXPECT_EQ(FolioCounters::load(path()).fol1, 12);
}

TEST_F(Launch, AnErrorDoesNotLoseTheFolioCounters)
{
    reachTheMenu();
    enrolTwoToAFolio();
    user.expectForm("f_error");
    // The error is only reported in a form here; the counters must be saved all the same.
    program.fail(Error{"Algo falló"});
    EXPECT_EQ(FolioCounters::load(path()).fol1, 12);
}

} // namespace
} // namespace tavorin
