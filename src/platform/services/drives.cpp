/*
 * Gives letters to folders and mounted volumes, and turns typed letters and paths into real
 * places. mountedDrives builds the list anew at each call and the lookups by letter rest on it, so
 * a volume's letter can change as others come and go. Fixed letters must be upper case, because
 * typed ones are raised before they are compared.
 */
#include "platform/services/drives.h"

#include "platform/base/files.h"

#include <QDir>
#include <QLocale>
#include <QStandardPaths>
#include <QStorageInfo>

namespace tavorin {
namespace {

constexpr QChar homeLetter = u'C';

// The system's own volumes are mounted elsewhere, and are no place for a user's files.
bool isUserVolume(const QStorageInfo& volume)
{
    // The added slash lets a volume mounted on /mnt itself count, but not one on /mnt2. Read-only
    // volumes are refused under /mnt and accepted under /media.
    const QString root = volume.rootPath() + u'/';
    const bool pluggedIn = root.startsWith("/media/") || root.startsWith("/run/media/");
    const bool shared = root.startsWith("/mnt/") && !volume.isReadOnly();
    return (pluggedIn || shared) && volume.isReady() && QFileInfo{root}.isDir();
}

bool isRemovable(const QStorageInfo& volume)
{
    const QString device = QFileInfo{QFile::decodeName(volume.device())}.fileName();
    // The link leads to the device's place in the kernel's tree, where the bus is part of the
    // path. A network share has no entry there, so its path is empty and it does not count as
    // removable.
    const QString bus = QFileInfo{"/sys/class/block/" + device}.canonicalFilePath();
    return bus.contains("/usb") || bus.contains("/mmc");
}

std::vector<Drive> userVolumes()
{
    std::vector<Drive> volumes;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
        if (isUserVolume(volume))
            volumes.push_back({{}, volume.rootPath(), volume.displayName(), isRemovable(volume)});
    std::ranges::stable_partition(volumes, &Drive::removable);
    return volumes;
}

} // namespace

QString Drive::description() const
{
    const QString space =
        QLocale{QLocale::Spanish}.formattedDataSize(freeBytes(), 1, QLocale::DataSizeSIFormat);
    // A single arg call fills the four places at once, so a "%1" within a label stays as it is.
    return QString{"%1 %2 (%3%4 libres)"}.arg(name(), label, removable ? "USB, " : "", space);
}

qint64 Drive::freeBytes() const
{
    // QStorageInfo gives -1 for a volume that is no longer valid.
    return std::max<qint64>(QStorageInfo{root}.bytesAvailable(), 0);
}

std::vector<Drive> mountedDrives(const FixedLetters& fixed)
{
    std::vector<Drive> drives;
    if (!fixed.contains(homeLetter))
        drives.push_back({homeLetter, QDir::homePath(), "Carpeta personal"});
    for (const auto [letter, folder] : fixed.asKeyValueRange())
        if (QFileInfo{folder}.isDir())
            drives.push_back({letter, folder, QDir{folder}.dirName()});

    char16_t letter = homeLetter.unicode();
    for (Drive& volume : userVolumes()) {
        // Fixed letters are skipped even when their folder is missing. With E fixed, two volumes
        // get D and F; volumes beyond Z are left out.
        while (fixed.contains(++letter)) {
        }
        if (letter > u'Z')
            break;
        volume.letter = letter;
        drives.push_back(volume);
    }
    std::ranges::sort(drives, {}, &Drive::name);
    return drives;
}

std::optional<Drive> findDrive(const QString& letter, const FixedLetters& fixed)
{
    const QString typed = letter.trimmed().toUpper();
    for (const Drive& drive : mountedDrives(fixed))
        if (typed == drive.letter || typed == drive.name())
            return drive;
    return std::nullopt;
}

QString pathOnDrive(const QString& typed, const QString& base, const FixedLetters& fixed)
{
    // A letter without a drive is no error: the whole text then goes on as an ordinary path.
    if (const auto drive = typed.indexOf(u':') == 1 ? findDrive(typed.left(2), fixed) : std::nullopt)
        return files::resolve(drive->root, typed.mid(2));
    return files::resolve(typed.startsWith(u'/') ? "/" : base, typed);
}

std::optional<QString> scratchRoot(const QString& letter, const FixedLetters& fixed)
{
    const auto drive = findDrive(letter, fixed);
    if (!drive)
        return std::nullopt;
    // C: has its scratch folder in the cache even when a fixed letter gives it another root.
    return (drive->letter == homeLetter ? cacheFolder() : drive->root) + "/TMP";
}

QString cacheFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + "/tavorin";
}

void clearAttributes(const QString& folder)
{
    // Adds to the rights already there. On a folder, ExeOwner is the right to enter it.
    QFile::setPermissions(folder, QFile::permissions(folder) | QFile::ReadOwner | QFile::WriteOwner
                                      | QFile::ExeOwner);
}

} // namespace tavorin
