#pragma once

#include "core/rules/run.h"

namespace tavorin {

inline constexpr auto externalBackupFolder = "G-RESPALDO";

QString backupNameFor(QDate day);       // "G20150731"
bool isBackupName(const QString& name); // a letter and eight digits

// On a Monday without a backup of that day; on other days, without one in the last eleven days of
// the current month.
bool backupDue(const Run& run);

// The external folder at the root of that drive, or nothing when it cannot be created.
std::optional<QString> prepareExternalFolder(const QString& driveLetter, const FixedLetters& fixed);

// Writes `name`.zip into `place`, which is created when missing, and gives the number of files in it.
// After an Error an earlier archive of that name is still there.
int makeBackup(DataFolder& folder, const QString& place, const QString& name);

} // namespace tavorin
