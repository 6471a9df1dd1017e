/*
 * Checks how documents are opened, how programs are started and detected, and how drive letters
 * map to folders. The tests need no desktop: they write small programs into a temporary folder and
 * observe what the functions return. The process test relies on its programs staying alive while
 * the others are started and counted.
 */
#include "platform/services/desktop.h"

#include "platform/base/files.h"
#include "platform/base/temporary_folder.h"
#include "platform/services/drives.h"
#include "support/printers.h"

#include <QProcess>
#include <QScopeGuard>

namespace tavorin {
namespace {

void writeProgram(const QString& path, const QByteArray& contents)
{
    files::write(path, contents);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner);
}

TEST(Desktop, AFailureToOpenOrStartIsReported)
{
    const TemporaryFolder folder;
    // Puts PATH back when the test ends, however it ends, since the variable belongs to the whole
    // process and later tests need it.
    const auto restorePath = qScopeGuard([path = qgetenv("PATH")] { qputenv("PATH", path); });
    qputenv("PATH", folder.path().toLocal8Bit());
    EXPECT_FALSE(openWithDesktop("/un libro.xlsx"));

    writeProgram(folder.path("xdg-open"), "#!/bin/sh\ntest \"$1\" = '/un libro.xlsx'\n");
    EXPECT_TRUE(openWithDesktop("/un libro.xlsx"));
    EXPECT_FALSE(openWithDesktop("/otro.chm"));

    // The file has permission to run, but its contents are nothing the system can execute, so
    // starting it must fail.
    writeProgram(folder.path("ajeno.exe"), "MZ");
    EXPECT_TRUE(startProgram(folder.path("xdg-open")));
    EXPECT_FALSE(startProgram(folder.path("ajeno.exe")));
    EXPECT_FALSE(startProgram(folder.path("falta")));
}

TEST(Desktop, AProgramCountsAsRunningFromItsSecondProcess)
{
    const TemporaryFolder folder;
    // The temporary folder's name serves as the program name, so processes already running on the
    // machine are unlikely to be counted.
    const QString name = QDir{folder.path()}.dirName();
    // cat waits for input, which keeps the first process alive while the second starts.
    writeProgram(folder.path(name), files::read("/bin/cat"));
    std::array<QProcess, 2> processes;
    for (QProcess& process : processes) {
        // Checked with no process and then with one; both must give false.
        EXPECT_FALSE(IsExeRunning(name, true));
        process.start(folder.path(name), QStringList{});
        ASSERT_TRUE(process.waitForStarted());
    }
    EXPECT_TRUE(IsExeRunning(name, true));
    for (QProcess& process : processes) {
        process.waitForFinished();
        EXPECT_EQ(process.state(), QProcess::NotRunning);
    }
}

TEST(Drives, LettersLeadToFolders)
{
    const TemporaryFolder stick;
    const FixedLetters fixed{{u'E', stick.path()}, {u'F', stick.path("retirada")}};
    EXPECT_EQ(findDrive("C:")->root, QDir::homePath());
    EXPECT_EQ(findDrive("e", fixed)->root, stick.path());
    // The folder given for F was never created, so its letter leads nowhere, and a blank isn't a
    // drive letter.
    EXPECT_FALSE(findDrive("F:", fixed) || findDrive(" :", fixed));
    EXPECT_EQ(scratchRoot(), QDir::homePath() + "/.cache/tavorin/TMP");
    EXPECT_EQ(scratchRoot("E:", fixed), stick.path("TMP"));
}

} // namespace
} // namespace tavorin
