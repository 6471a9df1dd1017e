/*
 * Exercises the closing of a school year: a safety copy, a copy of the data into the next year's
 * folder, and the start of the new year there, with students promoted and yearly data emptied.
 * Tests go either through the scripted screens or straight through the three underlying steps,
 * which must run in that order. A marker file in the new folder shows that a closing is unfinished
 * and lets a later try resume it. Throughout, the closed year's own files must keep the same
 * bytes.
 */
#include "core/rules/indexes.h"
#include "core/rules/start_up.h"
#include "core/screens/endings.h"
#include "maintenance/rules/closing.h"
#include "maintenance/rules/promotion.h"
#include "maintenance/screens/closing.h"
#include "platform/base/files.h"
#include "platform/base/temporary_folder.h"
#include "platform/services/secrets.h"
#include "platform/tables/index_file.h"
#include "support/failures.h"
#include "support/school.h"

namespace tavorin {

namespace {

constexpr auto closedYear = "2026-2027";

class Closing : public testing::Test, public School {
protected:
    // Shortcuts are written outside the data files under test, so they are removed here; one test
    // expects to find exactly one.
    ~Closing() override { QDir{shortcutFolder()}.removeRecursively(); }

    QString newFolder() const { return yearFolderPath(run, "2027"); }

    // Maps names to whole contents, so that comparing two snapshots reveals added, removed and
    // altered files alike.
    std::map<QString, QByteArray> closedFiles() const
    {
        std::map<QString, QByteArray> contents;
        for (const QString& name : files::namesIn(path()))
            contents[name] = files::read(path(name));
        return contents;
    }

    // The same work as the screens do, but without dialogs, so it can be repeated and interrupted
    // at many points. A failure leaves by exception.
    void closeWithoutScreens()
    {
        makeSafetyCopy(run.folder, "20261209");
        copyToYearFolder(run, newFolder());
        // The new year gets a run of its own on the new folder, so that startYear works on the
        // copy while the fixture's run stays on the closed year.
        tavorin::Run newYear{user, newFolder()};
        Progress silent;
        startYear(newYear, closedYear, silent);
    }

    // Expectations are queued in the order in which the user meets them, and must be in place
    // before closeYear starts. The script receives the closing form once the question is answered
    // with Yes.
    void chooseClosing(const User::Script& script)
    {
        user.expectMessage("CHEQUEAR SI NO EXISTE OTRO USUARIO EN EL SISTEMA");
        user.expectMessage("Recuerde que este proceso solo lo puede realizar una sola vez");
        user.expectQuestion("Esta seguro de continuar", Answer::Yes);
        user.expectForm("cierre", script);
        closeYear(run, [&] { cierre(run); });
    }

    // The closing asks for the new school year in the settings form. The "Almacenada" message is
    // expected before the click because it appears while Grabar is being handled.
    void expectSchoolYearTyped(const QString& year)
    {
        user.expectMessage("Por Favor cambie el AÑO LECTIVO\nya se encuentra en " + newFolder());
        user.expectForm("f_instit", [this, year](Screen& settings) {
            user.expectMessage("Almacenada la nueva Información");
            settings.fill("it_anolec", year).click("Grabar");
        });
    }
};

} // namespace

TEST_F(Closing, PromotesThoseWhoPassedAndTheYoungest)
{
    // A pass moves the student on with matri X and veces 0; being held back gives N, one more in
    // veces (1 becomes 2) and mat_auto NO, and keeps the plantel. I1 and P1 move on even with R or
    // N, P0 stays P0 even with A, and D3 ends in DD with mat_auto NO.
    const struct {
        const char *course, *result;
        // The six values are joined by single blanks, so an empty one leaves two blanks in a row:
        // B3 goes to D1 without a parallel, hence "D1  X".
        const char* becomes; // course, parallel, matri, veces, mat_auto, plantel
        // Where the finished course's average and school year are kept. B3 uses nota(3) and D2
        // uses nota(5), so the D courses continue the numbering of the B courses.
        std::optional<std::pair<GradeField, TextField>> history;
    } cases[] = {
        {"I1", "R", "I2 A X 0 SI NUESTRA"},
        {"P1", "N", "P2 A X 0 SI NUESTRA"},
        {"P0", "A", "P0 A X 0 SI OTRA"},
        {"P0", "R", "P0 A N 2 NO OTRA"},
        {"P2", "A", "P3 A X 0 SI NUESTRA", {{estno::pri(2), estno::pri_a(2)}}},
        {"P7", "A", "B1 A X 0 SI NUESTRA", {{estno::pri(7), estno::pri_a(7)}}},
        {"B1", "I", "B1 A N 2 NO OTRA"},
        {"B3", "A", "D1  X 0 SI NUESTRA", {{estno::nota(3), estno::nota_a(3)}}},
        {"D2", "A", "D3 A X 0 SI NUESTRA", {{estno::nota(5), estno::nota_a(5)}}},
        {"D3", "A", "DD A X 0 NO OTRA"},
    };
    for (const auto& [course, result, becomes, history] : cases) {
        SCOPED_TRACE(course);
        const Record student = addStudent("MORA", "ANA", course + QString{"A"},
                                          {{estno::ap_re, result},
                                           {estno::aprov, 8.75_grade},
                                           {estno::veces, 1},
                                           {estno::plantel, "OTRA"},
                                           {estno::nota(1), 9_grade}});
        promoteOrHoldBack(student, closedYear, "NUESTRA");

        QStringList placement;
        for (const AnyField& field :
             Fields{estno::curso, estno::paral, estno::matri, estno::veces, estno::mat_auto, estno::plantel})
            placement << student.value(field).text();
        EXPECT_EQ(placement.join(' '), QString{becomes});
        // Going from P7 to B1 clears the first of these grades; the other moves in the table leave
        // it at 9.
        EXPECT_EQ(student[estno::nota(1)], QString{course} == "P7" ? Grade{} : 9_grade);
        if (history) {
            EXPECT_EQ(student[history->first], 8.75_grade);
            EXPECT_EQ(student[history->second], closedYear);
        }
    }
}

TEST_F(Closing, RefusesFoldersThatHoldAnotherYear)
{
    files::makeFolder(path("../2025"));
    // A students' table is enough to make 2025 count as another year's folder.
    DataFolder{path("../2025")}.openOrCreate(tables::G_ESTNO);
    for (const char* name : {"", "27", "../x", "2026", "2025"})
        EXPECT_TRUE(refusalOfYearFolder(run, name)) << name;

    // Once copied but not started, the folder is accepted again, so an interrupted closing can be
    // resumed. The same folder is refused as soon as the run's school year differs from the copied
    // one.
    copyToYearFolder(run, newFolder());
    EXPECT_FALSE(refusalOfYearFolder(run, "2027"));
    run.settings.set(it::anolec, "2025-2026");
    EXPECT_TRUE(refusalOfYearFolder(run, "2027"));
}

TEST_F(Closing, BuildsTheNextYearAfterAFirstTryThatKeptTheSchoolYear)
{
    addGrades(addStudent("MORA", "ANA", "B1A",
                         {{estno::ap_re, "A"},
                          {estno::folio, 12},
                          {estno::faltas, "SI"},
                          {estno::fec_mat, run.today()},
                          {estno::c1f, true},
                          {estno::lateArrivals(allPartials[5]), 3},
                          {estno::suple, "SI"}}),
              addSubject("B1 01", "MATEMÁTICA"));
    // A withdrawn student without a result stays in B1 but starts the new year active, as the
    // later count of two shows.
    addStudent("VEGA", "LUIS", "B1A", {{estno::matri, "X"}, {estno::sta_col, "D"}});
    addStudent("BORRADO", "JUAN").markDeleted();
    {
        // The fee table is not among the application's own tables and brings its own index; both
        // must come out empty in the new year.
        const Table fees = run.folder.create("g_pension.dbf", {estno::num_mat});
        fees.append().set(estno::num_mat, "2026-0001");
        writeIndexFile(path("g_pension.idx"), fees, {{estno::num_mat}, "num_mat"});
    }
    // Of these two counters only fol3 survives the closing; fol1 starts again from its default.
    FolioCounters{.fol1 = 13, .fol3 = 2}.save(path());
    files::write(path("fotos/2026-0001.JPG"), "foto");
    // Sealing something makes sure that there is a key file for the closing to carry over.
    secretKeyOf(run.folder).seal("secreto");
    writeIndexes(run.folder);
    // Taken after the indexes are written, so they are part of what must stay unchanged.
    const auto before = closedFiles();

    chooseClosing([&](Screen& closing) {
        user.expectMessage("es la del año lectivo que se cierra");
        closing.type("2026\n\n").type("2027\n");
        {
            // A second DataFolder stands for another user. The inner block releases the table, so
            // that the next click gets past this refusal.
            const Table held = DataFolder{path()}.open(tables::G_MATER);
            user.expectMessage("otro usuario presente");
            closing.click("Iniciar Proceso");
        }
        // Typing the closed year again ends the try after the copy was made, which leaves the
        // marker for the second closing to resume from.
        expectSchoolYearTyped(closedYear);
        user.expectMessage("PROGRAMA ERROR\nno ha cambiado el año lectivo: 2026-2027");
        EXPECT_FALSE(closing.click("Iniciar Proceso").isOpen());
    });
    EXPECT_TRUE(files::exists(newFolder() + '/' + unfinishedClosingFile));

    chooseClosing([&](Screen& closing) {
        // The safety copy of the first try is still there, so its reuse has to be confirmed.
        user.expectQuestion("Ya existe esta carpeta 20261209\ndesea continuar ?", Answer::Yes);
        // Typed without a hyphen; the shortcut's name below shows it stored as 2027-2028.
        expectSchoolYearTyped("20272028");
        for (const char* message : {"Ok!  Trabajo terminado", "creado el directorio", "Creado"})
            user.expectMessage(message);
        closing.click("Iniciar Proceso");
    });
    EXPECT_EQ(closedFiles(), before);
    EXPECT_EQ(files::read(path("20261209/G_MATES.dbf")), before.at("G_MATES.dbf"));
    EXPECT_THAT(files::read(shortcutFolder() + "/G_MAT2027-2028.desktop"),
                Mentions("Path=" + newFolder() + '\n'));

    DataFolder next{newFolder()};
    const Table students = next.open(tables::G_ESTNO);
    // The deleted student is not carried over, which leaves two records out of three.
    ASSERT_EQ(students.recordCount(), 2);
    EXPECT_EQ(students.record(1)[estno::curso], "B2");
    EXPECT_EQ(students.record(1)[estno::suple].text(), "SI");
    // These belong to the year that ended and must be blank, while suple above keeps its SI.
    for (const AnyField& field :
         Fields{estno::folio, estno::faltas, estno::fec_mat, estno::c1f, estno::lateArrivals(allPartials[5])})
        EXPECT_TRUE(students.record(1).isBlank(field)) << field.name;
    EXPECT_EQ(students.count(estno::ap_re == Result::Failed && estno::sta_col == Standing::Active), 2);
    EXPECT_EQ(students.record(2)[estno::curso], "B1");

    EXPECT_EQ(next.open(tables::G_MATES).recordCount(), 0);
    EXPECT_EQ(next.open(tables::G_MATER).recordCount(), 1);
    EXPECT_EQ(next.open("g_pension.dbf").recordCount(), 0);
    // Emptying the old file separately gives the reference bytes, so the comparison covers the
    // structure and header as well as the lack of records.
    for (const QString name : {"G_MATES.dbf", "g_pension.dbf"}) {
        const TemporaryFolder copy;
        files::write(copy.path(name), before.at(name));
        const Table emptied = DataFolder{copy.path()}.open(name);
        // zap needs the table to itself, hence the lock before it.
        const Exclusive alone{emptied};
        ASSERT_TRUE(alone);
        emptied.zap();
        EXPECT_EQ(files::read(next.path(name)), files::read(copy.path(name))) << name.toStdString();
    }
    // An emptied table with an old index would still lead to last year's students.
    for (const char* index : {"g_pension.idx", "G_MATES.idx", "G_MATE1.idx"})
        EXPECT_FALSE(files::read(next.path(index)).contains("2026-0001")) << index;
    EXPECT_EQ(FolioCounters::load(next.path()), (FolioCounters{.fol3 = 2}));
    for (const char* name : {"fotos/2026-0001.JPG", "reconstruye/g_mater_sta.dbf", "Manuales", "EXCEL",
                             "notas2q.dbf", keyFileName, Configuration::fileName})
        EXPECT_TRUE(next.has(name)) << name;
    EXPECT_FALSE(next.has(unfinishedClosingFile));
}

TEST_F(Closing, AFailureIsToldAndNeverAnnouncedAsSuccess)
{
    chooseClosing([&](Screen& closing) {
        // The watch lives as long as the script, so only steps made during the click can fail, and
        // of those just the ones on G_MATES in the new folder.
        const files::StepWatch fullDisk{[&](const QString& file) {
            if (file.startsWith(newFolder()) && file.contains("G_MATES"))
                throw Error{"Disco lleno"};
        }};
        user.expectMessage("El cierre no se completó.\n\nDisco lleno");
        closing.click("Iniciar Proceso");
    });
    EXPECT_TRUE(files::exists(newFolder() + '/' + unfinishedClosingFile));
}

TEST_F(Closing, TheShortcutStaysInItsFolderWhateverTheSectionIsCalled)
{
    // The section is part of the shortcut's name and text: a slash could lead to another folder,
    // and a line break could add a line to the seven counted below.
    run.settings.set(it::seccion, "/\nX");
    writeYearShortcut(run);
    const QStringList shortcuts = files::namesIn(shortcutFolder());
    ASSERT_EQ(shortcuts.size(), 1);
    EXPECT_EQ(files::read(shortcutFolder() + '/' + shortcuts[0]).count('\n'), 7);
}

TEST_F(Closing, CutShortAtAnyStepItLeavesTheClosedYearAsItWasAndCanRunAgain)
{
    addGrades(addStudent("MORA", "ANA", "B1A", {{estno::ap_re, "A"}}), addSubject("B1 01", "MATEMÁTICA"));
    // The tables that are only copied would repeat the same steps many times over.
    for (const QString& name : files::namesIn(path()))
        if (name.endsWith(".dbf") && name != "G_ESTNO.dbf" && name != "G_MATES.dbf")
            files::remove(path(name));
    const auto before = closedFiles();

    // Runs after a cut at any step. If the folder is refused, the closing had already finished and
    // the checks must hold as they are; otherwise it is run again first.
    const auto check = [&](bool) {
        ASSERT_EQ(closedFiles(), before);
        if (!refusalOfYearFolder(run, "2027"))
            closeWithoutScreens();
        DataFolder next{newFolder()};
        ASSERT_FALSE(next.has(unfinishedClosingFile));
        ASSERT_EQ(next.open(tables::G_ESTNO).first()[estno::curso], "B2");
        ASSERT_EQ(next.open(tables::G_MATES).recordCount(), 0);
    };
    // The reset removes only the new folder. The safety copy stays, so repeated closings must cope
    // with finding it there.
    const Trial trial{[&] { QDir{newFolder()}.removeRecursively(); }, [&] { closeWithoutScreens(); }, check};
    failEachStep(trial);
    killAtEachStep(trial);
}

} // namespace tavorin
