/*
 * Covers how settings are restored from, saved to and repaired in memory files, and the smaller
 * files kept beside them. The fixture writes and reads those files directly through MemoryFile, so
 * what is on disk can be told apart from what Settings holds. Restoring lays the file over the
 * values in memory, and restoreAndRepair then fills in scales that are blank.
 */
#include "core/rules/memory_files.h"
#include "core/rules/settings.h"
#include "platform/base/files.h"
#include "platform/tables/data_folder.h"
#include "platform/tables/memory_file.h"
#include "support/printers.h"

#include <QTemporaryDir>

namespace tavorin {
namespace {

class SettingsFile : public testing::Test {
protected:
    // Starts from an empty MemoryFile, so the saved file holds the given entries and no others.
    void write(const std::map<QString, Value>& values, const QString& name = Settings::fileName)
    {
        MemoryFile file;
        for (const auto& [entry, value] : values)
            file.set(entry, value);
        file.save(folder.path(name));
    }

    // Bypasses Settings: an empty result means that the file lacks the entry, even where Settings
    // would offer a default.
    std::optional<Value> stored(const QString& entry, const QString& name = Settings::fileName)
    {
        return MemoryFile::load(folder.path(name)).find(entry);
    }

    // Uses a new Settings, so that values still held by `settings` cannot hide something the file
    // lacks.
    Settings restored()
    {
        Settings fresh;
        fresh.restore(folder);
        return fresh;
    }

    QTemporaryDir directory;
    // Needs the path of `directory`, which is therefore declared first; members are built in the
    // order of declaration.
    DataFolder folder{directory.path()};
    Settings settings;
};

TEST_F(SettingsFile, SetsOnlyWhatItNames)
{
    // The blanks after NOCTURNA are dropped on reading, and the number under it_i1 must not end up
    // as the name of course I1.
    write({{"it_pt", 20},
           {"it_seccion", "NOCTURNA   "},
           {"it_i1", 4},
           {"it_mb0", 7.65_dec},
           {"clave_tip", "A"}});
    settings.set(it::rector, "SIN GRABAR");
    settings.restore(folder);

    EXPECT_EQ(settings[it::pt], 20);
    EXPECT_EQ(settings[it::seccion], "NOCTURNA");
    EXPECT_EQ(settings[it::gradeLevels[1].from], 7.65_grade);
    EXPECT_EQ(settings[it::ofCourse("I1")->longName], "Nivel Inicial 1");
    EXPECT_EQ(settings[it::rector], "SIN GRABAR");
    EXPECT_EQ(settings.find("IT_PT"), Value{20});
    // An entry that is no setting is passed over, though the file has it. Names of settings are
    // found in either case, as IT_PT shows.
    EXPECT_EQ(settings.find("clave_tip"), std::nullopt);
}

TEST_F(SettingsFile, SavesEverySettingAndKeepsEntriesOfOtherPrograms)
{
    write({{"it_mora", 3}});
    settings.set(it::ofCourse("B3")->fee, 125.5_dec);
    settings.save(folder);

    // Saving has to merge with the file on disk, or entries that Settings does not know would be
    // lost.
    EXPECT_EQ(stored("it_mora"), Value{3});
    EXPECT_EQ(stored("it_dp_10"), Value{125.5_dec});
    EXPECT_EQ(stored("it_1ro"), Value{"Primer Curso de Bachillerato "});
    const Settings again = restored();
    for (const QString& name : Settings::names())
        EXPECT_EQ(again.find(name), settings.find(name)) << name.toStdString();
}

TEST_F(SettingsFile, NeverHoldsTheMailPasswordInTheClear)
{
    write({{"it_e_puer", "antigua-77"}});
    settings.restore(folder);
    // Restoring alone already rewrites the file: the clear password is gone before anything is
    // saved.
    EXPECT_FALSE(files::read(folder.path(Settings::fileName)).contains("antigua-77"));
    EXPECT_EQ(restored()[it::e_puer], "antigua-77");

    settings.set(it::e_puer, "nueva-88");
    settings.save(folder);
    EXPECT_FALSE(files::read(folder.path(Settings::fileName)).contains("nueva-88"));
    // The entry stays in the file but empty, and `find` does not give the password out; it is only
    // reached through it::e_puer.
    EXPECT_EQ(stored("it_e_puer"), Value{""});
    EXPECT_EQ(restored()[it::e_puer], "nueva-88");
    EXPECT_EQ(settings.find("it_e_puer"), std::nullopt);

    files::remove(folder.path(keyFileName));
    // Without the key file the stored password cannot be read back. That gives an empty password
    // and not an error.
    EXPECT_EQ(restored()[it::e_puer], "");
}

TEST_F(SettingsFile, MissingScalesAreRepairedOnlyInTheRun)
{
    write({{"it_c_a2", ""}, {"it_email", ""}});
    settings.restore(folder);
    EXPECT_EQ(settings[it::projectBands[0].letter], "A");
    EXPECT_EQ(settings[it::initialLevels[0].code], "");
    EXPECT_EQ(settings[it::initialLevels[2].name], "INICIO");

    // Repairing differs from restoring: the plain restore above left the blank code and the
    // built-in letter A, which now become AD and EX.
    restoreAndRepair(settings, folder);
    EXPECT_EQ(settings[it::projectBands[0].letter], "EX");
    EXPECT_EQ(settings[it::projectBands[4].from], 0.01_grade);
    EXPECT_EQ(settings[it::initialLevels[0].code], "AD");
    EXPECT_EQ(settings[it::initialLevels[2].name], "INICIADA");
    EXPECT_THAT(settings[it::behaviourLevels[0].description], Mentions("Lidera"));
    EXPECT_EQ(settings[it::e_pto], "465");
    // These repairs live in memory only, so the file still has no such entry.
    EXPECT_EQ(stored("it_club1"), std::nullopt);
}

TEST_F(SettingsFile, AnEmptyGradeScaleIsSavedAtOnceAndTheSchoolsOwnValuesStay)
{
    // A blank it_s1 marks the grade scale as empty, and this repair does reach the file. Values
    // that the school has filled in, such as the letter S and the port 587, must survive it.
    write({{"it_s1", "   "},
           {"it_mb", "?"},
           {"it_club1", "S"},
           {"it_email", "a@b.example"},
           {"it_e_pto", "587"}});
    restoreAndRepair(settings, folder);

    EXPECT_EQ(stored("it_s1"), Value{"DAR"});
    EXPECT_EQ(stored("it_mb"), Value{"Alcanza los aprendizajes requeridos"});
    EXPECT_EQ(settings[it::projectBands[0].letter], "S");
    EXPECT_EQ(settings[it::e_pto], "587");
}

TEST_F(SettingsFile, TheSmallMemoryFilesAreMadeWithTheirDefaultsAndReadOverThem)
{
    // Loading creates the missing file as well, which is why its default can be read from disk on
    // the next line.
    EXPECT_EQ(PerformanceBands::load(folder.path()).bands[4].label, "ÓPTIMO");
    EXPECT_EQ(stored("li_pr_m1", PerformanceBands::fileName), Value{9.01_dec});

    // Only the first and fourth counters are given; the two between them start at 1.
    write({{"fol1", 250}, {"fol4", 2}}, "FOLIO_M.MEM");
    EXPECT_EQ(FolioCounters::load(folder.path()), (FolioCounters{250, 1, 1, 2}));
}

TEST_F(SettingsFile, TheLoginMarkerStaysInsideTheFolder)
{
    writeLoginMarker(folder.path(), "AB", {QDate{2026, 12, 9}, QTime{8, 5, 3}});
    EXPECT_EQ(stored("hoy_hor", "AB.mem"), Value{"08:05:03"});
    EXPECT_EQ(stored("hoy_fec", "AB.mem"), Value{QDate(2026, 12, 9)});
    // Initials become a file name here, so path parts such as "../" must not lead out of the
    // folder.
    EXPECT_EQ(QFileInfo{loginMarkerPath(folder.path(), "../X")}.path(), folder.path());
}

} // namespace
} // namespace tavorin
