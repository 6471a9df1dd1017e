/*
 * Connects the core menu entries to the functions that carry them out, and runs the one chosen.
 * The map has to be filled by addCoreEntries before runEntry can find these handlers.
 */
#include "core/entries.h"

#include "core/screens/help.h"
#include "core/screens/layout_editor.h"
#include "core/screens/printing.h"
#include "core/screens/table_work.h"
#include "platform/forms/ui.h"

namespace tavorin {

void addCoreEntries(Entries& entries)
{
    // Assignment replaces a handler already stored for the same entry, so the last area to
    // register one wins.
    entries[Entry::reportDesigner] = [](Run& run) { reportDesigner(run); };
    entries[Entry::choosePrinter] = choosePrinter;
    entries[Entry::reportPreviewer] = reportPreviewer;
    entries[Entry::generateGradeRecords] = runGeneration;
    entries[Entry::failedStudents] = exportFailedStudents;
    entries[Entry::failedSubjects] = exportFailedSubjects;
    entries[Entry::reindex] = runReindexing;
    entries[Entry::promotionCheck] = runPromotionCheck;
    entries[Entry::visitWeb] = visitWeb;
    entries[Entry::teamViewer] = startTeamViewer;
    entries[Entry::ammyy] = startAmmyy;
    entries[Entry::help] = showManual;
    entries[Entry::about] = about;
}

void runEntry(Run& run, const Entries& entries, Entry entry)
{
    // The lookup uses find because the map is constant and a missing entry must not be inserted.
    if (const auto found = entries.find(entry); found != entries.end())
        found->second(run);
    else
        run.ui.inform("Opción aún no disponible");
}

} // namespace tavorin
