#pragma once

#include <QString>

#include <cstddef>
#include <optional>

namespace tavorin {

// Salts, hashes and sealed texts are plain ASCII without blanks, so that a text field can hold them.
inline constexpr int saltLength = 22;
inline constexpr int passwordHashLength = 43;

QString newSalt();

// What an Argon2id hash costs. A guess costs an attacker about memory² × passes, a login about memory
// × passes, and the desktop's peak grows with the memory alone.
struct HashCost {
    unsigned passes;
    std::size_t memory;
};

inline constexpr HashCost hashCost{8, std::size_t{32} << 20};
// What the hashes stored before cost: a guess as dear as today's, with twice the memory at a login.
inline constexpr HashCost firstHashCost{2, std::size_t{64} << 20};

// The same password, salt and cost always give the same hash; any text serves as a salt.
QString hashPassword(const QString& password, const QString& salt, HashCost cost = hashCost);

// Keeps the secrets that the program must read back, such as mail passwords, from whoever holds a
// copy of the data but not the key file. The file is made the first time that something is sealed.
class SecretKey {
public:
    explicit SecretKey(QString keyFile) : keyFile_{std::move(keyFile)} {}

    // The longest sealed form of a secret of so many Windows-1252 characters.
    static constexpr int sealedLength(int characters) { return ((characters * 3 + 40) * 4 + 2) / 3; }

    QString seal(const QString& secret) const;

    // Nothing when the text was altered or sealed with another key, or the key file is gone.
    std::optional<QString> unseal(const QString& sealed) const;

private:
    QString keyFile_;
};

} // namespace tavorin
