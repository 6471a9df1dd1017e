#include "platform/services/secrets.h"

#include "platform/base/files.h"
#include "platform/base/temporary_folder.h"
#include "support/printers.h"

namespace tavorin {
namespace {

TEST(Secrets, AHashDependsOnThePasswordTheSaltAndTheCostAlone)
{
    const QString salt = newSalt();
    const QString hash = hashPassword("Año1", salt);
    EXPECT_EQ(salt.size(), saltLength);
    EXPECT_EQ(hash.size(), passwordHashLength);
    EXPECT_EQ(hashPassword("Año1", salt), hash);
    EXPECT_NE(hashPassword("año1", salt), hash);
    EXPECT_NE(hashPassword("Año1", newSalt()), hash);
    EXPECT_NE(hashPassword("Año1", salt, firstHashCost), hash);
}

// Worked apart: Argon2id of the UTF-8 password, salted with the 16-byte BLAKE2b of the salt's text.
// A stored hash of either cost must keep its value, or its account could never log in again.
TEST(Secrets, AHashOfEitherCostIsArgon2idOfThePassword)
{
    const QString salt = "AAAAAAAAAAAAAAAAAAAAAA";
    EXPECT_EQ(hashPassword("Año1", salt, firstHashCost), "VjTqntBwC8u0+6MpDo0/d0nC+1L1cz80yqs4nNz5QCM");
    EXPECT_EQ(hashPassword("Año1", salt), "y+DNv572TiZlvBiTfuXLwcAAykx/AvdiyEW8CN9/J28");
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
