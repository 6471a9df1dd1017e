/*
 * Runs the long jobs on the tables and tells the user how each one ended. Generation works under a
 * progress batch and reindexing under a waiting message for each table, while the two exports
 * share one path: ask, build the list as a workbook, then show it. The calculations lie in the
 * rules; this code holds their questions and messages.
 */
#include "core/screens/table_work.h"

#include "core/rules/failed_lists.h"
#include "core/rules/generation.h"
#include "core/rules/indexes.h"
#include "core/rules/promotion_check.h"
#include "core/screens/spreadsheets.h"
#include "platform/forms/batch.h"

namespace tavorin {
namespace {

void exportAfterAsking(Run& run, Workbook (*list)(Run&), const QString& name)
{
    if (!run.ui.prompt({.text = "Antes de ejecutar este proceso\ndebe haber ya calculado todo\nContinuar ?",
                        .icon = Icon::Question,
                        .buttons = Buttons::YesNo,
                        .title = "Ardemo"}))
        return;
    // The lambda confines `waiting` to the building of the list, so that it is gone before the
    // workbook is saved and opened.
    const Workbook book = [&] {
        const Waiting waiting{run.ui, "Un momento por favor, exportando a Excel...!"};
        return list(run);
    }();
    showWorkbook(run, book, name);
}

// The message of the first table that fails; nothing when all went well.
std::optional<QString> reindexAll(Run& run)
{
    const QString refusal = "No se puede realizar este proceso, otro usuario activo";
    try {
        for (const Schema& table : indexedTables(run.folder)) {
            const Waiting waiting{
                run.ui, "indexando " + QLatin1String{table.name.data(), std::ssize(table.name)} + ".dbf"};
            // The first refusal ends the run: the tables before it are already reindexed, those
            // after it stay as they were.
            if (!reindex(run.folder, table))
                return refusal;
        }
    } catch (const Error& error) {
        return refusal + '\n' + error.message();
    }
    return std::nullopt;
}

} // namespace

void runGeneration(Run& run)
{
    // Set from inside the batch and read after it, hence declared outside the lambda.
    CleanUp cleanUp{};
    runBatch(run.ui, {.work = [&](Progress& progress) {
                 progress.step(0, 0, [] { return "Iniciando ..."; });
                 cleanUp = generateGradeRecords(run.folder, progress);
             }});
    if (cleanUp == CleanUp::OthersWorking)
        run.ui.stop("Existen mas usuarios ocupando el sistema\n"
                    "Si desea que este proceso sea completo!!!\n"
                    "pida que salgan del sistema");
    // Comes in either case, also after the message about other users.
    run.ui.notice("Proceso Terminado");
}

void runPromotionCheck(Run& run)
{
    if (promoteLateApprovals(run))
        run.ui.inform("Proceso terminado", 5s);
    else
        run.ui.stop("No existe G_ESTNO.DBF del año anterior  \n" + previousStudentsFile(run.settings), 5s);
}

void runReindexing(Run& run)
{
    if (const auto failure = reindexAll(run))
        run.ui.stop(*failure, 5s);
    else
        run.ui.notice("Proceso Terminado");
}

void exportFailedStudents(Run& run)
{
    exportAfterAsking(run, failedStudents, "Perdidos");
}

void exportFailedSubjects(Run& run)
{
    exportAfterAsking(run, failedSubjects, "Perdidos por materia");
}

} // namespace tavorin
