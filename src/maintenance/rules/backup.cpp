/*
 * Names backups by day, tells whether one is due, and packs the data folder into a zip file. The
 * check for a due backup finds earlier ones purely by file name, so it relies on the same naming
 * as backupNameFor.
 */
#include "maintenance/rules/backup.h"

#include "core/rules/data_files.h"
#include "platform/base/error.h"
#include "platform/base/files.h"

#include <QDir>
#include <QRegularExpression>

namespace tavorin {

QString backupNameFor(QDate day)
{
    return u'G' + day.toString("yyyyMMdd");
}

bool isBackupName(const QString& name)
{
    static const QRegularExpression pattern{QRegularExpression::anchoredPattern("[A-ZÑ][0-9]{8}")};
    return pattern.match(name).hasMatch();
}

bool backupDue(const Run& run)
{
    const QDate today = run.today();
    // On Wednesday the 3rd this is min(11, 3) = 3, so the names of the 3rd, 2nd and 1st are tried;
    // the last month's are never reached.
    const int daysThatCount = today.dayOfWeek() == Qt::Monday ? 1 : std::min(11, today.day());
    for (int age = 0; age < daysThatCount; ++age)
        if (run.folder.has(QString{backupFolder} + u'/' + backupNameFor(today.addDays(-age)) + ".zip"))
            return false;
    return true;
}

std::optional<QString> prepareExternalFolder(const QString& driveLetter, const FixedLetters& fixed)
{
    const auto drive = findDrive(driveLetter, fixed);
    if (!drive)
        return std::nullopt;
    const QString folder = files::resolve(drive->root, externalBackupFolder);
    // mkpath also succeeds when the folder already exists.
    return QDir{}.mkpath(folder) ? std::optional{folder} : std::nullopt;
}

int makeBackup(DataFolder& folder, const QString& place, const QString& name)
{
    // Checked before the folder is made, so a refused name leaves nothing behind.
    if (!isBackupName(name))
        throw Error{"El nombre del respaldo no es válido: " + name};
    files::makeFolder(place);
    return packBackup(folder, files::resolve(place, name + ".zip"));
}

} // namespace tavorin
