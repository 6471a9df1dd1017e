#include "core/rules/work_files.h"

#include "platform/base/files.h"

namespace tavorin {

void createWorkFiles(Run& run)
{
    run.folios = FolioCounters::load(run.folder.path());
    files::copy(run.folder.path(FolioCounters::fileName),
                files::resolve(run.scratchFolder, FolioCounters::fileName));
    writeLoginMarker(run.folder.path(), run.account.inicial, run.now());
}

void returnFolioCounters(const Run& run)
{
    // A mode that was chosen but never saved leaves a copy that is older than the data folder's file.
    if (run.folios.fol4 == 2 && FolioCounters::load(run.scratchFolder).fol4 == 2)
        files::copy(files::resolve(run.scratchFolder, FolioCounters::fileName),
                    run.folder.path(FolioCounters::fileName));
}

void removeLoginMarker(const Run& run)
{
    files::remove(loginMarkerPath(run.folder.path(), run.account.inicial));
}

void removeRankingTables(const Run& run)
{
    for (const QString table : {"g_abande", "g_mej_pro", "g_mej_ba"})
        for (const QString extension : {".dbf", ".idx", ".bak"})
            files::remove(run.folder.path(table + extension));
}

} // namespace tavorin
