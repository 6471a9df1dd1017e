/*
 * Finds the data files of a folder and copies, checks or locks them as a set. Both packing
 * functions gather copies in a staging folder and zip that: packBackup opens each table to copy it
 * and checks the copies, while packForSupport copies the files as they stand and blanks the
 * passwords in the copies. Errors steer the flow, since BadFile and FileBusy are turned into an
 * empty result in some places and passed on in others.
 */
#include "core/rules/data_files.h"

#include "core/rules/settings.h"
#include "core/rules/tables/all.h"
#include "core/rules/tables/users.h"
#include "platform/base/error.h"
#include "platform/base/files.h"
#include "platform/base/os_file.h"
#include "platform/services/zip.h"
#include "platform/tables/memory_file.h"

#include <QFileInfo>

namespace tavorin {
namespace {

void removeTablePasswords(const QString& path)
{
    const QFileInfo file{path};
    DataFolder folder{file.path()};
    const Table accounts = folder.open(file.fileName());
    // A table may lack some of these fields, hence the test. Numbers up to recordCount take in
    // deleted records, so their fields are overwritten too.
    for (const TextField& field : {secre::clave, secre::clave_hash, secre::passw})
        for (int number = 1; accounts.has(field) && number <= accounts.recordCount(); ++number)
            accounts.record(number).set(field, "");
}

void removeMemoryPasswords(const QString& path)
{
    MemoryFile file = MemoryFile::load(path);
    for (const QString name : {"it_e_puer", Settings::sealedPasswordName, "em_pass"})
        if (file.find(name))
            file.set(name, "");
    file.save(path);
}

void removePasswords(const QString& path)
{
    const QString name = QFileInfo{path}.fileName();
    try {
        if (!isTableFile(name))
            removeMemoryPasswords(path);
        else if (name.startsWith("g_secre", Qt::CaseInsensitive))
            removeTablePasswords(path);
    } catch (const Error&) {
        // What cannot be cleaned does not travel.
        files::remove(path);
    }
}

} // namespace

bool isTableFile(const QString& name)
{
    return name.endsWith(".dbf", Qt::CaseInsensitive);
}

bool isDataFile(const QString& name)
{
    return files::isPlainName(name) && name.startsWith("g_", Qt::CaseInsensitive)
           && (isTableFile(name) || name.endsWith(".mem", Qt::CaseInsensitive));
}

QStringList dataFilesIn(const QString& folder)
{
    QStringList names = files::namesIn(folder);
    names.removeIf([](const QString& name) { return !isDataFile(name); });
    return names;
}

std::optional<Table> openIfReadable(DataFolder& folder, const QString& name)
{
    try {
        return isTableFile(name) ? std::optional{folder.open(name)} : std::nullopt;
    } catch (const Error& error) {
        // Other errors must reach the caller: on FileBusy, holdAllTables gives up and packBackup
        // fails instead of copying a table in use.
        if (error.code() != ErrorCode::BadFile)
            throw;
        return std::nullopt;
    }
}

std::optional<std::vector<Exclusive>> holdAllTables(DataFolder& folder)
{
    // Holds what has been taken so far. Leaving early destroys the vector, so a caller gets either
    // the whole set or nothing. Files that do not open as tables are passed over.
    std::vector<Exclusive> held;
    try {
        for (const QString& name : dataFilesIn(folder.path())) {
            const auto table = openIfReadable(folder, name);
            if (table && !held.emplace_back(*table))
                return std::nullopt;
        }
    } catch (const Error& error) {
        if (error.code() != ErrorCode::FileBusy)
            throw;
        return std::nullopt;
    }
    return held;
}

void checkDataFiles(const QString& folder, const QString& shownAs)
{
    DataFolder data{folder};
    try {
        // Loaded only for the Error it may throw. A file that is absent passes, here and among the
        // tables below.
        if (data.has(Settings::fileName))
            MemoryFile::load(data.path(Settings::fileName));
        for (const Schema& schema : tables::all())
            if (data.has(schema))
                data.open(schema);
    } catch (const Error& error) {
        // The message carries the path of the folder checked, which the user would not recognise.
        throw Error{error.message().replace(data.path(), shownAs), error.code()};
    }
}

int packBackup(DataFolder& folder, const QString& archive)
{
    const StagingFolder staging{folder.path()};
    // Memory files and unreadable tables both come back empty from openIfReadable and are copied
    // as plain files. The check after the loop then stops the backup if a permanent table is among
    // the unreadable ones.
    for (const QString& name : dataFilesIn(folder.path())) {
        if (const auto table = openIfReadable(folder, name))
            table->copyFileTo(staging.path(name));
        else
            files::copy(folder.path(name), staging.path(name));
    }
    // Runs before zipFolder, so a failed check means that no archive is begun.
    checkDataFiles(staging.path(), folder.path());
    return zipFolder(staging.path(), archive, archiveComment);
}

int packForSupport(const DataFolder& folder, const QString& archive)
{
    const StagingFolder staging{folder.path()};
    // The copy comes first because removePasswords changes, or even deletes, the file it is given;
    // the one in use must stay as it is.
    for (const QString& name : dataFilesIn(folder.path())) {
        files::copy(folder.path(name), staging.path(name));
        removePasswords(staging.path(name));
    }
    return zipFolder(staging.path(), archive, archiveComment);
}

void removeAbandonedDrafts(const DataFolder& folder)
{
    const QStringList earlierDrafts{"*.zip.????????.tmp"};
    os::removeAbandonedStagedFiles(folder.path(), earlierDrafts);
    if (QFileInfo{folder.path(backupFolder)}.isDir())
        os::removeAbandonedStagedFiles(folder.path(backupFolder), earlierDrafts);
}

bool admitsLogin(const QString& folder)
{
    DataFolder data{folder};
    if (!data.has(tables::G_SECRE))
        return false;
    const Table accounts = data.open(tables::G_SECRE);
    // One record that is not deleted, with either field filled, is enough. A table without these
    // fields admits nobody.
    for (int number = 1; number <= accounts.recordCount(); ++number) {
        const Record account = accounts.record(number);
        for (const TextField& field : {secre::clave, secre::clave_hash})
            if (accounts.has(field) && !account.isBlank(field) && !account.isDeleted())
                return true;
    }
    return false;
}

} // namespace tavorin
