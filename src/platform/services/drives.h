#pragma once

#include <QMap>
#include <QString>

#include <optional>
#include <vector>

namespace tavorin {

// Users name drives by letter. C: is the user's own folder; the volumes mounted on this desktop
// follow from D:, the removable ones first.
struct Drive {
    QChar letter;
    QString root;
    QString label;
    bool removable = false;

    QString name() const { return letter + QString{":"}; }
    QString description() const; // "D: KINGSTON (USB, 14,2 GB libres)"
    qint64 freeBytes() const;
};

// Letters that always stand for a given folder, such as a network share.
using FixedLetters = QMap<QChar, QString>;

std::vector<Drive> mountedDrives(const FixedLetters& fixed = {});

// By a typed "e" or "E:".
std::optional<Drive> findDrive(const QString& letter, const FixedLetters& fixed = {});

// Where a typed path leads: "E:\copias\a.zip" is on that drive, and a relative one under `base`.
QString pathOnDrive(const QString& typed, const QString& base, const FixedLetters& fixed = {});

// The folder TMP of the scratch drive: in the user's cache folder for C:, and nothing for a letter
// that no drive has. It is not created here.
std::optional<QString> scratchRoot(const QString& letter = "C:", const FixedLetters& fixed = {});

// The program's own folder in the user's cache.
QString cacheFolder();

// Gives the owner back the right to write into a folder, where the volume allows it.
void clearAttributes(const QString& folder);

} // namespace tavorin
