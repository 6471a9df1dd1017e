#include "core/screens/endings.h"

#include "core/rules/tables/students.h"
#include "core/rules/work_files.h"
#include "platform/forms/ui.h"

namespace tavorin {

void cleanUpAtExit(Run& run)
{
    returnFolioCounters(run);
    removeLoginMarker(run);
    removeRankingTables(run);
}

bool closeYear(Run& run, const std::function<void()>& cierre)
{
    run.restoreSettings();
    const auto students = run.folder.tryOpen(tables::G_ESTNO);
    const auto alone = students ? std::optional<Exclusive>{*students} : std::nullopt;
    if (!alone || !*alone) {
        run.ui.stop("No se puede realizar este proceso, otro usuario presente", 5s);
        return false;
    }
    run.ui.warn("CHEQUEAR SI NO EXISTE OTRO USUARIO EN EL SISTEMA");
    run.ui.warn("Recuerde que este proceso solo lo puede realizar una sola vez");
    if (!run.ui.ask("Esta seguro de continuar"))
        return false;

    // The counters come back now and not again, since the closing resets the user's copy for the new year.
    returnFolioCounters(run);
    run.folios = {};
    run.restoreSettings();
    cierre();
    removeLoginMarker(run);
    return true;
}

} // namespace tavorin
