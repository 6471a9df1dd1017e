#include "maintenance/rules/restore.h"

#include "core/rules/accounts.h"
#include "core/rules/data_files.h"
#include "core/rules/indexes.h"
#include "core/rules/tables/users.h"
#include "platform/base/error.h"
#include "platform/base/files.h"
#include "platform/services/zip.h"

#include <QDir>
#include <QFileInfo>

// The new files are first copied into a folder beside the tables. A mark in that folder then decides
// the restore: before it the data is untouched, and after it the files are moved into place by this
// run or, should it die, by the next one to start.
namespace tavorin {
namespace {

QString waitingFolder(const DataFolder& folder)
{
    return folder.path("tavorin.restauracion");
}

QString decisionMark(const DataFolder& folder)
{
    return waitingFolder(folder) + "/completa";
}

// Through a DataFolder of its own, so that a table that this very run has open counts as in use: its
// screen would go on writing to the old file.
std::optional<std::vector<Exclusive>> holdTablesIn(const QString& path)
{
    DataFolder folder{path};
    return holdAllTables(folder);
}

void discardWaitingFolder(const DataFolder& folder)
{
    files::remove(decisionMark(folder));
    if (!QDir{waitingFolder(folder)}.removeRecursively())
        throw Error{"No se pudo eliminar la carpeta " + waitingFolder(folder), ErrorCode::InputOutput};
}

void decideRestore(const DataFolder& folder, const UnpackedBackup& backup)
{
    discardWaitingFolder(folder);
    try {
        files::copyFolder(backup.path(), waitingFolder(folder));
        files::write(decisionMark(folder), "");
    } catch (const Error&) {
        discardWaitingFolder(folder);
        throw;
    }
}

void moveIntoPlace(const DataFolder& folder)
{
    // A lock follows its file, so no other desktop gets at a new table before all are in place.
    const QString waiting = waitingFolder(folder);
    const auto arriving = holdTablesIn(waiting);
    for (const QString& name : dataFilesIn(waiting))
        files::rename(waiting + u'/' + name, folder.path(name));
}

void settle(DataFolder& folder)
{
    writeIndexes(folder);
    discardWaitingFolder(folder);
}

} // namespace

UnpackedBackup::UnpackedBackup(const DataFolder& folder, const QString& archive) : folder_{folder.path()}
{
    const QStringList names = zipEntries(archive);
    for (const QString& name : names)
        if (!isDataFile(name))
            throw Error{archive + " no es un respaldo: contiene " + name, ErrorCode::BadFile};
    if (std::ranges::none_of(names, isTableFile))
        throw Error{archive + " no es un respaldo: no contiene ninguna tabla", ErrorCode::BadFile};

    fileCount_ =
        Zip{.ArchivoZip = archive, .DirectorioDestino = path(), .Freshen = false}.Descomprimir().files;
    checkDataFiles(path(), archive);

    // The accounts of a copy made for support have no passwords, and would shut everybody out.
    if (!admitsLogin(path()))
        files::remove(files::resolve(path(), "G_SECRE.dbf"));
}

bool restoreBackup(Run& run, const UnpackedBackup& backup)
{
    finishInterruptedRestore(run.folder);
    {
        const auto held = holdTablesIn(run.folder.path());
        if (!held)
            return false;
        decideRestore(run.folder, backup);
        moveIntoPlace(run.folder);
    }
    settle(run.folder);
    openAccounts(run.folder);
    run.restoreSettings();
    return true;
}

void finishInterruptedRestore(DataFolder& folder)
{
    if (!QFileInfo::exists(waitingFolder(folder)))
        return;
    {
        // Whoever holds the tables may be the one who is restoring.
        const auto held = holdTablesIn(folder.path());
        if (!files::exists(decisionMark(folder))) {
            if (held)
                discardWaitingFolder(folder);
            return;
        }
        if (!held)
            throw Error{"Hay un respaldo a medio recuperar: cierre el programa en los demás equipos",
                        ErrorCode::FileBusy};
        moveIntoPlace(folder);
    }
    settle(folder);
}

} // namespace tavorin
