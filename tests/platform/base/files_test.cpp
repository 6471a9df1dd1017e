#include "platform/base/files.h"

#include "platform/base/os_file.h"
#include "platform/base/temporary_folder.h"
#include "support/failures.h"
#include "support/printers.h"
#include "support/processes.h"

#include <QDir>

#include <cstring>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace tavorin {
namespace {

TEST(Files, NamesResolveWithoutRegardToCase)
{
    const TemporaryFolder folder;
    files::makeFolder(folder.path("Fotos/Año"));
    files::write(folder.path("Fotos/Año/a.JPG"), "foto");
    EXPECT_EQ(files::resolve(folder.path(), "FOTOS\\AÑO/A.jpg"), folder.path("Fotos/Año/a.JPG"));
    EXPECT_EQ(files::resolve(folder.path(), "fotos\\Nueva\\B.jpg"), folder.path("Fotos/Nueva/B.jpg"));
    // Of two spellings, always the first in the order of names.
    for (const char* name : {"Notas.dbf", "NOTAS.dbf", "notas.DBF"})
        files::write(folder.path(name), "");
    EXPECT_EQ(files::resolve(folder.path(), "Notas.DBF"), folder.path("NOTAS.dbf"));
}

TEST(Files, TypedTextCannotLeaveItsFolder)
{
    EXPECT_TRUE(files::isPlainName("2026-0001 ñ.jpg"));
    for (const QString text : {"", " ", ".", "..", "../a", "a\\b", "c:", "a\nb", "*"}) {
        EXPECT_FALSE(files::isPlainName(text)) << text.toStdString();
        EXPECT_TRUE(files::isPlainName(files::plainName(text))) << text.toStdString();
    }
}

TEST(Files, AReplacedFileKeepsItsPermissions)
{
    const TemporaryFolder folder;
    const QString path = folder.path("clave");
    files::write(path, "antes");
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::WriteGroup);
    const auto permissions = QFile::permissions(path);
    files::write(path, "luego");
    EXPECT_EQ(QFile::permissions(path), permissions);
}

// A file that its permissions keep from being written; the administrator, whom permissions do not
// stop, finds it immutable instead. Either way it opens only to read.
class Unwritable {
public:
    explicit Unwritable(QString path) : path_{std::move(path)}
    {
        QFile::setPermissions(path_, QFile::ReadOwner);
        held_ = ::geteuid() != 0 || immutable(true);
    }
    ~Unwritable()
    {
        if (::geteuid() == 0)
            immutable(false);
    }
    Unwritable(const Unwritable&) = delete;

    bool held() const { return held_; }

private:
    bool immutable(bool yes) const
    {
        const int descriptor = ::open(QFile::encodeName(path_).constData(), O_RDONLY);
        int flags = 0;
        bool done = descriptor >= 0 && ::ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0;
        flags = yes ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        done = done && ::ioctl(descriptor, FS_IOC_SETFLAGS, &flags) == 0;
        if (descriptor >= 0)
            ::close(descriptor);
        return done;
    }

    QString path_;
    bool held_ = false;
};

// A write to a file that opened only to read names why it could not be opened to write, which the
// user can act on, and is a refusal of the medium like a full disk.
TEST(Files, AFileThatOpenedOnlyToReadSaysWhyItTakesNoWrite)
{
    const TemporaryFolder folder;
    const QString path = folder.path("G_MATES.dbf");
    files::write(path, "notas");
    const Unwritable fixed{path};
    if (!fixed.held())
        GTEST_SKIP() << "this file system keeps no file from its administrator";
    const OsFile file = OsFile::openToUpdate(path);
    const std::function<void()> writes[]{[&] { file.write(0, QByteArrayView{"x"}); },
                                         [&] { file.tryLock({0}, LockMode::Sole); }};
    for (const auto& write : writes) {
        try {
            write();
            ADD_FAILURE() << "the write went through";
        } catch (const WriteRefused& refused) {
            EXPECT_EQ(refused.file(), path);
            EXPECT_EQ(refused.reason(), "no hay permiso");
        }
    }
    EXPECT_TRUE(file.tryLock({0}, LockMode::Shared));
    EXPECT_EQ(files::read(path), "notas");
}

// What the system says of a failed step reaches the user in Spanish, whatever the error.
TEST(Files, EveryReasonOfTheSystemIsToldInSpanish)
{
    const TemporaryFolder folder;
    files::write(folder.path("datos"), "x");
    EXPECT_THAT([&] { os::makeFolder(folder.path("datos")); },
                FailsWith(ErrorCode::InputOutput, "No se pudo crear la carpeta " + folder.path("datos")
                                                      + ": ya existe un archivo con ese nombre."));
    for (int code = 1; code < 134; ++code)
        EXPECT_NE(os::reasonFor(code), QString{std::strerror(code)}) << code;
}

// The files of a folder take their places together, but each one is whole wherever it stops.
TEST(Files, AFolderIsCopiedWholeOrWithAnError)
{
    const TemporaryFolder folder;
    const QByteArray large(1'500'000, 'x');
    files::makeFolder(folder.path("de/sub"));
    files::write(folder.path("de/sub/a"), large);
    files::write(folder.path("de/b"), "b");
    files::write(folder.path("de/sub/c"), "c");
    const std::map<QString, QByteArray> copied{{"a/sub/a", large}, {"a/b", "b"}, {"a/sub/c", "c"}};
    failEachStep({.prepare = [&] { QDir{folder.path("a")}.removeRecursively(); },
                  .operation = [&] { files::copyFolder(folder.path("de"), folder.path("a")); },
                  .check =
                      [&](bool completed) {
                          for (const auto& [name, contents] : copied) {
                              if (completed || files::exists(folder.path(name)))
                                  EXPECT_EQ(files::read(folder.path(name)), contents) << name.toStdString();
                          }
                          for (const char* inside : {"a", "a/sub"})
                              EXPECT_EQ(
                                  QDir{folder.path(inside)}.entryList(QDir::Files | QDir::Hidden).size(),
                                  QDir{folder.path(inside)}.entryList(QDir::Files).size());
                      }});
    EXPECT_THAT([&] { files::copyFolder(folder.path("falta"), folder.path("a")); },
                FailsWith(ErrorCode::FileMissing, "falta"));
}

// A staged file whose writer was killed is cleared away by the next program that starts in its
// folder; one that another program is still writing is left alone.
TEST(Files, OnlyAnAbandonedStagedFileIsClearedAway)
{
    const TemporaryFolder folder;
    const auto hidden = [&] { return QDir{folder.path()}.entryList(QDir::Files | QDir::Hidden); };
    ChildProcess killed{[&] {
        StagedFile staged{folder.path("G_ESTNO.dbf")};
        staged.append("a medias");
        ChildProcess::pause();
    }};
    ASSERT_TRUE(killed.waitUntilPaused());
    StagedFile ours{folder.path("G_MATES.dbf")};
    ours.append("en curso");
    ASSERT_EQ(hidden().size(), 2);
    os::removeAbandonedStagedFiles(folder.path());
    EXPECT_EQ(hidden().size(), 2);
    killed.kill();
    os::removeAbandonedStagedFiles(folder.path());
    EXPECT_EQ(hidden().size(), 1);
    ours.replaceTarget();
    EXPECT_EQ(hidden(), QStringList{"G_MATES.dbf"});
    EXPECT_EQ(files::read(folder.path("G_MATES.dbf")), "en curso");
}

} // namespace
} // namespace tavorin
