#include "platform/base/files.h"

#include "platform/base/temporary_folder.h"
#include "support/failures.h"
#include "support/printers.h"

namespace tavorin {
namespace {

TEST(Files, NamesResolveWithoutRegardToCase)
{
    const TemporaryFolder folder;
    files::makeFolder(folder.path("Fotos/Año"));
    files::write(folder.path("Fotos/Año/a.JPG"), "foto");
    EXPECT_EQ(files::resolve(folder.path(), "FOTOS\\AÑO/A.jpg"), folder.path("Fotos/Año/a.JPG"));
    EXPECT_EQ(files::resolve(folder.path(), "fotos\\Nueva\\B.jpg"), folder.path("Fotos/Nueva/B.jpg"));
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

TEST(Files, AFolderIsCopiedWholeOrWithAnError)
{
    const TemporaryFolder folder;
    const QByteArray large(1'500'000, 'x');
    files::makeFolder(folder.path("de/sub"));
    files::write(folder.path("de/sub/a"), large);
    failEachStep(
        {.operation = [&] { files::copyFolder(folder.path("de"), folder.path("a")); },
         .check = [&](bool completed) { EXPECT_EQ(files::exists(folder.path("a/sub/a")), completed); }});
    EXPECT_EQ(files::read(folder.path("a/sub/a")), large);
    EXPECT_THAT([&] { files::copyFolder(folder.path("falta"), folder.path("a")); },
                FailsWith(ErrorCode::FileMissing, "falta"));
}

} // namespace
} // namespace tavorin
