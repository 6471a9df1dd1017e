/*
 * Covers when a backup is due, what goes into the archive, and the restore that puts it back. A
 * restore takes two stages: the archive is first unpacked and checked as a whole, and only then
 * are the live files replaced, which can be refused when a table is open. An interrupted
 * replacement is settled by a separate call at the next start. Tests compare hashes of the data
 * files, so a mixture of old and new files would show up as neither state.
 */
#include "maintenance/rules/backup.h"

#include "core/rules/accounts.h"
#include "core/rules/data_files.h"
#include "maintenance/rules/restore.h"
#include "platform/base/files.h"
#include "platform/base/temporary_folder.h"
#include "platform/services/zip.h"
#include "support/failures.h"
#include "support/school.h"
#include "support/tools.h"

#include <QCryptographicHash>

namespace tavorin {
namespace {

using Fingerprints = QMap<QString, QString>;

class Backups : public School, public testing::Test {
protected:
    Backups() { addGrades(addStudent("PÉREZ", "ANA"), addSubject("B1 01", "LENGUA")); }

    // Returns the number of files packed; the name has no extension, and the archive gets .zip.
    int backUp() { return makeBackup(run.folder, path("respaldo"), "G20261209"); }

    // Touches the first and the last file that a restore moves, and some between.
    void workOn()
    {
        add(tables::G_ADMIN, {});
        addGrades(addStudent("VERA", "LUIS"), addSubject("B1 02", "INGLÉS"));
        addAccount("SEC", "S");
        run.settings.set(it::ciudad, "Loja");
        run.settings.save(run.folder);
    }

    // Hashes by file name make a missing file differ as clearly as a changed one.
    Fingerprints data() const
    {
        Fingerprints hashes;
        for (const QString& name : dataFilesIn(path()))
            hashes[name] = QCryptographicHash::hash(files::read(path(name)), QCryptographicHash::Md5).toHex();
        return hashes;
    }

    // A few files show a mixture as well as thirty do, and every step of the restore is a trial.
    void keepFewFiles()
    {
        const QStringList kept{"G_ADMIN.dbf", "G_ESTNO.dbf", "G_INSTIT.mem", "G_SECRE.dbf"};
        for (const QString& name : dataFilesIn(path()))
            if (!kept.contains(name, Qt::CaseInsensitive))
                files::remove(path(name));
    }

    QString archive = path("respaldo/G20261209.zip");
};

TEST_F(Backups, OneIsDueByTheWeekdayAndTheNewestArchive)
{
    // The allowed age depends on the weekday. On the Monday one day is enough to make it due; on
    // Tuesday the 15th an archive of the 5th (10 days) still serves and one of the 4th (11 days)
    // does not; on Thursday the 3rd the limit lies between two and three days.
    const struct {
        QDate today;
        QDate newest;
        bool due;
    } cases[]{
        {{2026, 12, 14}, {2026, 12, 14}, false}, // a Monday
        {{2026, 12, 14}, {2026, 12, 13}, true},  {{2026, 12, 15}, {2026, 12, 5}, false},
        {{2026, 12, 15}, {2026, 12, 4}, true},   {{2026, 12, 3}, {2026, 12, 1}, false},
        {{2026, 12, 3}, {2026, 11, 30}, true},
    };
    for (const auto& [today, newest, due] : cases) {
        run.clock = [today] { return today.startOfDay(); };
        // The age must come from the name, as the file itself is created during the test. The
        // small g and capital ZIP differ from backUp's own naming and must still be found.
        const QString file = path("respaldo/" + newest.toString("'g'yyyyMMdd'.ZIP'"));
        files::write(file, "");
        EXPECT_EQ(backupDue(run), due) << today.day() << " after " << newest.day();
        // Left in place, this archive could be the newest one for a later case.
        files::remove(file);
    }
}

TEST_F(Backups, AnArchiveHoldsTheTablesAndMemoryFilesAndNothingElse)
{
    run.settings.set(it::e_puer, "secreto");
    run.settings.save(run.folder);
    // Tables of the fee program go into the archive too, chosen by name and whatever they contain.
    files::write(path("g_pension.dbf"), "de otro programa");
    const QStringList before = files::namesIn(path());

    const int packed = backUp();
    const QStringList entries = zipEntries(archive);
    EXPECT_EQ(packed, entries.size());
    EXPECT_THAT(entries, testing::IsSupersetOf({"G_ESTNO.dbf", "G_INSTIT.mem", "g_pension.dbf"}));
    // The expression has to match the whole name, so an index, a key file or a path with a folder
    // would fail it.
    EXPECT_THAT(entries, testing::Each(testing::ResultOf(
                             [](const QString& name) { return name.toLower().toStdString(); },
                             testing::MatchesRegex("g_.*\\.(dbf|mem)"))));
    EXPECT_TRUE(outputOf("unzip", {"-tz", archive}).contains("Tavorin Ardemo"));
    // The names are compared again to show that packing leaves no working files among the data.
    EXPECT_EQ(files::namesIn(path()), before);
}

TEST_F(Backups, AFailureKeepsTheEarlierArchive)
{
    files::write(archive, "anterior");
    // A name that leads out of the backup folder is refused before the existing archive is
    // touched.
    EXPECT_THROW(makeBackup(run.folder, path("respaldo"), "../G2026"), Error);
    {
        DataFolder otherDesktop{path()};
        // The lock is taken through a second DataFolder on the same path, as another desktop would
        // do. The error must name the busy table.
        const Exclusive held{otherDesktop.open(tables::G_MATES)};
        EXPECT_THAT([&] { backUp(); }, FailsWith(ErrorCode::FileBusy, "G_MATES"));
    }
    files::write(path("G_MATES.dbf"), "dañado");
    EXPECT_THAT([&] { backUp(); }, FailsWith(ErrorCode::BadFile, "El archivo " + path("G_MATES.dbf")));
    EXPECT_EQ(files::read(archive), "anterior");
    // Failed attempts must also clear away whatever they had begun to write here.
    EXPECT_EQ(files::namesIn(path("respaldo")), QStringList{"G20261209.zip"});
}

TEST_F(Backups, ARestoreGivesBackTheSameBytesEvenOverADamagedTable)
{
    const Fingerprints saved = data();
    const QString city = run.settings[it::ciudad];
    backUp();
    workOn();
    // The live table need not be readable to be replaced, and the removed index must be written
    // anew from the restored records.
    files::write(path("G_MATES.dbf"), "dañado");
    files::remove(path("G_ESTNO.idx"));

    ASSERT_TRUE(restoreBackup(run, UnpackedBackup{run.folder, archive}));
    EXPECT_EQ(data(), saved);
    // The restored settings must be loaded into the running program too, since workOn had changed
    // the city in memory as well as on disk.
    EXPECT_EQ(run.settings[it::ciudad], city);
    EXPECT_EQ(run.open(tables::G_ESTNO).count(), 1);
    EXPECT_TRUE(files::read(path("G_ESTNO.idx")).contains("2026-0001"));
    EXPECT_EQ(files::namesIn(path("respaldo")), QStringList{"G20261209.zip"});
}

TEST_F(Backups, NothingIsRestoredWhileATableIsOpenHereOrElsewhere)
{
    backUp();
    workOn();
    const Fingerprints current = data();
    DataFolder otherDesktop{path()};
    // The check covers the program's own folder as well as a second one. The table closes at the
    // end of each pass, so only one of them holds it at a time.
    for (DataFolder* desktop : {&otherDesktop, &run.folder}) {
        const Table open = desktop->open(tables::G_SECRE);
        EXPECT_FALSE(restoreBackup(run, UnpackedBackup{run.folder, archive}));
    }
    EXPECT_EQ(data(), current);
}

TEST_F(Backups, OnlyAWholeArchiveOfDataFilesIsABackup)
{
    // Refused are foreign names, entries in folders, archives without a table, contents that are
    // no table, and two names that differ only in case, which would end up as the same file.
    const struct {
        QStringList names;
        QString complaint;
    } cases[]{
        {{"g_pension.dbf", "tavorin.key"}, "contiene tavorin.key"},
        {{"g_x/g_pension.dbf"}, "contiene g_x/g_pension.dbf"},
        {{"g_promedios.mem"}, "ninguna tabla"},
        {{"g_estno.dbf"}, "El archivo " + archive + "/g_estno.dbf"},
        {{"g_estno.dbf", "G_ESTNO.DBF"}, "No se puede leer " + archive + ": está dañado"},
    };
    for (const auto& [names, complaint] : cases) {
        // Python writes these archives because makeBackup would not produce such contents.
        python("import zipfile\nwith zipfile.ZipFile(sys.argv[1], 'w') as archive:\n"
               "    for name in sys.argv[2:]: archive.writestr(name, 'basura')",
               QStringList{archive} + names);
        EXPECT_THAT([&] { UnpackedBackup(run.folder, archive); }, FailsWith(ErrorCode::BadFile, complaint));
    }
    backUp();
    // A zip file has its directory at the end, so cutting off the last 100 bytes imitates a copy
    // that stopped early.
    files::write(archive, files::read(archive).chopped(100));
    EXPECT_THAT([&] { UnpackedBackup(run.folder, archive); }, FailsWith(ErrorCode::BadFile, "incompleto"));
}

TEST_F(Backups, ClearPasswordsAreConvertedAndACopyForSupportShutsNobodyOut)
{
    // Stored as plain text, as a backup may hold it. Restoring has to convert it, so the text can
    // no longer be found in the table.
    addAccount("SEC", "S", {{secre::clave, "antigua"}});
    backUp();
    ASSERT_TRUE(restoreBackup(run, UnpackedBackup{run.folder, archive}));
    EXPECT_FALSE(files::read(path("G_SECRE.dbf")).contains("antigua"));

    packForSupport(run.folder, archive);
    ASSERT_TRUE(restoreBackup(run, UnpackedBackup{run.folder, archive}));
    // The support archive replaces the live accounts here, and the user must still get in with the
    // same password.
    EXPECT_TRUE(logIn(run, "antigua"));
}

TEST_F(Backups, ARestoreCutShortAtAnyStepLeavesTheOldDataOrTheNewByTheNextStart)
{
    // Holds the worked-on files outside the data folder, so the reset can bring them back before a
    // trial.
    const TemporaryFolder current;
    workOn();
    keepFewFiles();
    backUp();
    const Fingerprints saved = data();
    add(tables::G_ADMIN, {});
    addStudent("ZAMBRANO", "EVA");
    addAccount("REC", "R");
    const Fingerprints worked = data();
    for (const QString& name : worked.keys())
        files::copy(path(name), current.path(name));

    // Unpacked once and reused, so the trials interrupt only the replacement of files and not the
    // reading of the archive.
    const UnpackedBackup backup{run.folder, archive};
    const Trial trial{[&] {
                          files::copyFolder(current.path(), path());
                          // EVA is the third student, so her code marks an index that fits the
                          // worked data. If the saved tables win, an index that still has it would
                          // be out of date.
                          files::write(path("G_ESTNO.idx"), "2026-0003");
                      },
                      [&] { EXPECT_TRUE(restoreBackup(run, backup)); },
                      [&](bool completed) {
                          DataFolder nextStart{path()};
                          // Stands for the next program start, which must either complete or undo
                          // the restore. After a completed restore only the saved data is
                          // accepted; after a cut either state is, but no mixture.
                          finishInterruptedRestore(nextStart);
                          EXPECT_THAT(data(), testing::AnyOf(saved, completed ? saved : worked));
                          EXPECT_EQ(files::read(path("G_ESTNO.idx")).contains("2026-0003"), data() == worked);
                          EXPECT_FALSE(nextStart.has("tavorin.restauracion"));
                      }};
    failEachStep(trial);
    killAtEachStep(trial);
}

} // namespace
} // namespace tavorin
