/*
 * Hashes passwords with Argon2id and seals secrets with a key kept in a file, through libsodium.
 * Hashes go one way, while SecretKey can read back what it sealed. A sealed text is the nonce
 * followed by the encrypted box, in unpadded base64. Sealing makes the key file when there is
 * none; unsealing does not, since a new key could open nothing sealed before.
 */
#include "platform/services/secrets.h"

#include "platform/base/error.h"
#include "platform/base/files.h"

#include <QLockFile>

#include <sodium.h>

namespace tavorin {
namespace {

constexpr auto alphabet = QByteArray::Base64Encoding | QByteArray::OmitTrailingEquals;

unsigned char* raw(QByteArray& bytes)
{
    // data() detaches a shared array, so writing through the pointer changes no other copy. The
    // array must already have its final size.
    return reinterpret_cast<unsigned char*>(bytes.data());
}

void startSodium()
{
    // sodium_init gives 1 when it has already run, so it can be called before each use; a negative
    // result is the failure.
    if (sodium_init() < 0)
        throw Error{"No se pudo iniciar la biblioteca de cifrado"};
}

QByteArray randomBytes(qsizetype count)
{
    startSodium();
    QByteArray bytes(count, 0);
    randombytes_buf(bytes.data(), count);
    return bytes;
}

QByteArray readKey(const QString& keyFile)
{
    startSodium();
    QByteArray key = files::read(keyFile);
    if (key.size() != crypto_secretbox_KEYBYTES)
        throw Error{"El archivo de clave está dañado: " + keyFile, ErrorCode::BadFile};
    return key;
}

// Two desktops that each made a key would lose what the first one sealed.
void makeKeyOnce(const QString& keyFile)
{
    if (files::exists(keyFile))
        return;
    QLockFile turn{keyFile + ".lock"};
    if (!turn.lock())
        throw Error{"No se pudo crear el archivo de clave: " + keyFile, ErrorCode::InputOutput};
    // Asked again under the lock, because another process may have made the key while this one
    // waited.
    if (!files::exists(keyFile))
        files::write(keyFile, randomBytes(crypto_secretbox_KEYBYTES));
}

} // namespace

QString newSalt()
{
    // 16 random bytes make the 22 characters of saltLength.
    return randomBytes(crypto_pwhash_argon2id_SALTBYTES).toBase64(alphabet);
}

// Stored hashes depend on the cost, so it never follows the library's defaults.
QString hashPassword(const QString& password, const QString& salt, HashCost cost)
{
    startSodium();
    QByteArray saltText = salt.toUtf8();
    QByteArray saltBytes(crypto_pwhash_argon2id_SALTBYTES, 0);
    // Argon2id takes exactly 16 bytes of salt, so the salt's text is hashed down to that size. The
    // text itself counts, not the bytes that it encodes.
    crypto_generichash(raw(saltBytes), saltBytes.size(), raw(saltText), saltText.size(), nullptr, 0);

    const QByteArray secret = password.toUtf8();
    QByteArray hash(32, 0);
    if (crypto_pwhash(raw(hash), hash.size(), secret.constData(), secret.size(), raw(saltBytes), cost.passes,
                      cost.memory, crypto_pwhash_ALG_ARGON2ID13)
        != 0)
        throw Error{"No hay memoria suficiente para comprobar la clave"};
    return hash.toBase64(alphabet);
}

QString SecretKey::seal(const QString& secret) const
{
    makeKeyOnce(keyFile_);
    QByteArray key = readKey(keyFile_);
    // A nonce must not serve twice with one key, so each call draws its own. A secret of 10 bytes
    // gives 24 + 16 + 10 = 50 bytes, or 67 characters.
    QByteArray nonce = randomBytes(crypto_secretbox_NONCEBYTES);
    QByteArray clear = secret.toUtf8();
    QByteArray box(clear.size() + crypto_secretbox_MACBYTES, 0);
    crypto_secretbox_easy(raw(box), raw(clear), clear.size(), raw(nonce), raw(key));
    return (nonce + box).toBase64(alphabet);
}

std::optional<QString> SecretKey::unseal(const QString& sealed) const
{
    const QByteArray bytes = QByteArray::fromBase64(sealed.toLatin1());
    constexpr qsizetype overhead = crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES;
    // An empty secret seals to exactly 40 bytes, so that size passes; a shorter text has no room
    // for nonce and tag.
    if (bytes.size() < overhead || !files::exists(keyFile_))
        return std::nullopt;

    // A key file of the wrong size throws here, unlike a missing one, which gives nothing.
    QByteArray key = readKey(keyFile_);
    QByteArray nonce = bytes.first(crypto_secretbox_NONCEBYTES);
    QByteArray box = bytes.sliced(crypto_secretbox_NONCEBYTES);
    QByteArray clear(bytes.size() - overhead, 0);
    if (crypto_secretbox_open_easy(raw(clear), raw(box), box.size(), raw(nonce), raw(key)) != 0)
        return std::nullopt;
    return QString::fromUtf8(clear);
}

} // namespace tavorin
