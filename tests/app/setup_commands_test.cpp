/*
 * Runs the setup and sample commands against a folder that does not exist yet, with typed answers
 * fed from a string, and judges them by the files they leave. Every test gets a temporary
 * directory of its own. Comparing the bytes of the files before and after a command shows what it
 * touched, and logging in through a Run shows that the folder can be used.
 */
#include "app/setup_commands.h"
#include "core/rules/accounts.h"
#include "platform/base/files.h"
#include "support/school.h"

#include <QDirIterator>
#include <QImage>

#include <sstream>

namespace tavorin {
namespace {

class SetupCommands : public testing::Test {
protected:
    QString call(decltype(setupCommand) command, const QStringList& arguments, const char* input = "",
                 bool terminal = false)
    {
        std::istringstream in{input};
        std::ostringstream out;
        command(arguments, {in, out, terminal});
        return QString::fromStdString(out.str());
    }

    // Equal maps mean that no listed file was added, removed, renamed or altered, because the key
    // is the path and the value the whole content.
    std::map<QString, QByteArray> contents() const
    {
        std::map<QString, QByteArray> all;
        QDirIterator walk{path, QDir::Files, QDirIterator::Subdirectories};
        while (walk.hasNext()) {
            const QString file = walk.next();
            all[file] = files::read(file);
        }
        return all;
    }

    // Declared before path, which is built from it; the directory and its content are removed when
    // the test ends.
    QTemporaryDir directory;
    QString path = directory.filePath("escuela/nueva");
    User user;
};

TEST_F(SetupCommands, MakeAFolderInWhichTheAdministratorCanLogIn)
{
    call(setupCommand, {path}, "Colegio Río Azul\n2030-2031\nmi clave\n");

    tavorin::Run run{user, path};
    run.restoreSettings();
    EXPECT_EQ(run.settings[it::nombre], "Colegio Río Azul");
    EXPECT_EQ(run.settings[it::initialLevels[0].code], "AD");
    ASSERT_TRUE(logIn(run, "mi clave"));
    EXPECT_TRUE(run.account.gen && isMaster(run) && gradeEntryAccess(run, "D3", "A"));
    EXPECT_EQ(run.open(tables::G_PROVINCIA).count(), 24);
    EXPECT_EQ(run.folder.open("reconstruye/g_mater_sta.dbf").count(startsWith(mater::cod_mat, "B1")), 15);
    EXPECT_EQ(QImage{run.folder.path("iconos/none.JPG")}.size(), QSize(130, 154));
    EXPECT_TRUE(run.folder.has("imp/alumnos.json"));
    EXPECT_EQ(call(setupCommand, {"--year-of", path}), "2030\n");
    for (const auto& [file, bytes] : contents())
        EXPECT_FALSE(bytes.contains("mi clave")) << file.toStdString();
}

TEST_F(SetupCommands, AddOnlyWhatIsMissingAndAskNothingOfAnAdoptedFolder)
{
    call(sampleCommand, {path, "--students", "20", "--password", "muestra"});
    files::rename(path + "/G_ESTNO.dbf", path + "/g_estno.DBF");
    files::write(path + "/iconos/escudo.png", "the school's own");
    // Taken before the two removals, so equality afterwards means that both files came back with
    // the same bytes and that the renamed table and the school's own picture were left alone. The
    // setup gets no input here, and a question would end in an Error, as it does for empty input
    // in the next test.
    const auto whole = contents();
    files::remove(path + "/notas2q.dbf");
    files::remove(path + "/arch/ayuda.txt");

    call(setupCommand, {path});
    EXPECT_TRUE(contents() == whole);
    EXPECT_THROW(call(sampleCommand, {path, "--students", "20", "--password", "otra"}), Error);
    EXPECT_TRUE(contents() == whole);
}

TEST_F(SetupCommands, RefuseWrongAnswersBeforeMakingAnything)
{
    for (const char* input :
         {"", "\n2030-2031\nx\n", "C\n2030-2032\nx\n", "C\n2030-2031\n\n", "C\n2030-2031\n12345678901\n"})
        EXPECT_THROW(call(setupCommand, {path}, input), Error) << input;
    EXPECT_THROW(call(sampleCommand, {path, "--students", "20"}), Error);
    EXPECT_FALSE(files::exists(path));
}

// On a terminal a wrong answer is asked again instead of ending the command: 2030 is refused and
// 2030-2031 taken, then una and otra differ, and buena given twice is accepted.
TEST_F(SetupCommands, GiveAPersonAnotherTryAndHaveThePasswordRepeated)
{
    EXPECT_THAT(call(setupCommand, {path}, "C\n2030\n2030-2031\nuna\notra\nbuena\nbuena\n", true),
                Mentions("no coinciden"));
    tavorin::Run run{user, path};
    EXPECT_TRUE(logIn(run, "buena"));
}

} // namespace
} // namespace tavorin
