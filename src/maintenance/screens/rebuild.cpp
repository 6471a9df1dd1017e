#include "maintenance/screens/rebuild.h"

#include "maintenance/rules/rebuild.h"
#include "platform/forms/form.h"

namespace tavorin {
namespace {

void rebuildAll(Run& run)
{
    QStringList failed;
    for (const TableRebuild& table : rebuiltTables()) {
        run.ui.notice("Procesando " + table.file);
        if (const RebuildOutcome outcome = rebuildTable(run.folder, table);
            outcome == RebuildResult::Failed) {
            run.ui.prompt({.text = outcome.failure, .icon = Icon::Stop, .timeout = 2s});
            failed << outcome.failure;
        }
    }
    const QStringList missing = addMissingListTables(run.folder);
    if (!missing.isEmpty())
        run.ui.warn("No existen en RECONSTRUYE:\n" + missing.join(u'\n'));
    // The messages of each table close by themselves; this one waits, so that none goes unseen.
    if (!failed.isEmpty())
        run.ui.stop("No se reconstruyeron:\n" + failed.join(u'\n'));
}

} // namespace

void reconstruir(Run& run)
{
    const bool hasTemplates = run.folder.has(rebuildFolder);
    Form form{run.ui, "reconstruir", "Reconstruir Bases"};
    const auto rebuild = [&] {
        rebuildAll(run);
        form.close();
    };
    const auto cleanNames = [&] {
        if (!cleanStudentNames(run.folder))
            run.ui.prompt(
                {.text = "Otro usuario esta usando la base G_ESTNO", .icon = Icon::Stop, .timeout = 2s});
        form.close();
    };
    form.show(Column{label("Debe existir la Carpeta: RECONSTRUYE").alert(),
                     button("Iniciar Reconstruir", rebuild).enabled(hasTemplates).primary(),
                     button("Chequear Tildes y Espacios", cleanNames),
                     // Damaged tables are refused with their name wherever they are opened; the
                     // button stays, as the school knows it, with nothing behind it.
                     button("Reparar DBF Corrupto", [] {}), Row{stretch, closeButton()}});
}

} // namespace tavorin
