/*
 * Finds a file name that is still free in a folder of scratch files, has the caller write there
 * and hands the file to the desktop, removing it again when it can't be opened.
 */
#include "core/screens/scratch_files.h"

#include "platform/base/files.h"
#include "platform/forms/ui.h"

namespace tavorin {
namespace {

// An earlier file may still be open, or have been edited and saved.
QString unusedPath(const QString& stem, const QString& extension)
{
    QString path = stem + extension;
    // With "a.xlsx" and "a-2.xlsx" taken, the result is "a-3.xlsx".
    for (int copy = 2; files::exists(path); ++copy)
        path = stem + u'-' + QString::number(copy) + extension;
    return path;
}

} // namespace

bool openScratchFile(Run& run, const QString& folder, const QString& name, const QString& extension,
                     const std::function<void(const QString&)>& save)
{
    const QString place = (run.scratchFolder.isEmpty() ? cacheFolder() : run.scratchFolder) + u'/' + folder;
    files::makeFolder(place);
    const QString path =
        unusedPath(place + u'/' + files::plainName(name) + run.today().toString("-yyyyMMdd"), extension);
    save(path);
    if (run.ui.open(path))
        return true;
    files::remove(path);
    return false;
}

} // namespace tavorin
