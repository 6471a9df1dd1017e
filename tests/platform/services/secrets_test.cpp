#include "platform/services/secrets.h"

#include "platform/base/files.h"
#include "platform/base/temporary_folder.h"
#include "support/printers.h"

namespace tavorin {
namespace {

TEST(Secrets, AHashDependsOnThePasswordAndTheSaltAlone)
{
    const QString salt = newSalt();
    const QString hash = hashPassword("Año1", salt);
    EXPECT_EQ(salt.size(), saltLength);
    EXPECT_EQ(hash.size(), passwordHashLength);
    EXPECT_EQ(hashPassword("Año1", salt), hash);
    EXPECT_NE(hashPassword("año1", salt), hash);
    EXPECT_NE(hashPassword("Año1", newSalt()), hash);
}

TEST(Secrets, OnlyTheSameKeyFileOpensAnUnalteredSeal)
{
    const TemporaryFolder folder;
    const SecretKey key{folder.path("uno.key")};
    const SecretKey other{folder.path("otro.key")};
    const QString secret = QString{"€"}.repeated(20);
    const QString sealed = key.seal(secret);

    EXPECT_EQ(sealed.size(), SecretKey::sealedLength(20));
    EXPECT_NE(key.seal(secret), sealed);
    EXPECT_EQ(key.unseal(sealed), secret);
    EXPECT_FALSE(key.unseal(sealed.chopped(2)) || key.unseal("") || other.unseal(sealed));
    EXPECT_EQ(files::namesIn(folder.path()), QStringList{"uno.key"});
    other.seal("x");
    EXPECT_FALSE(other.unseal(sealed));
}

} // namespace
} // namespace tavorin
