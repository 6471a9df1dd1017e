/*
 * Builds one table of entries by passing the same Entries through each module in turn. The report
 * designer is added here, after the modules, since it needs the layouts of all of them.
 */
#include "app/entries.h"

#include "app/layouts.h"
#include "attendance/entries.h"
#include "core/screens/layout_editor.h"
#include "documents/entries.h"
#include "enrolment/entries.h"
#include "enrolment/screens/student_sheet.h"
#include "exchange/entries.h"
#include "grades/calculations/entries.h"
#include "grades/entry/entries.h"
#include "listings/entries.h"
#include "maintenance/entries.h"
#include "settings/entries.h"
#include "students/entries.h"
#include "viewers/entries.h"

namespace tavorin {

Entries allEntries()
{
    Entries entries;
    addCoreEntries(entries);
    addSettingsEntries(entries);
    addStudentEntries(entries, f_am_cr2);
    addEnrolmentEntries(entries);
    addGradeEntryEntries(entries);
    addCalculationEntries(entries);
    addDocumentEntries(entries);
    addAttendanceEntries(entries);
    addViewerEntries(entries);
    addListingEntries(entries);
    addExchangeEntries(entries);
    addMaintenanceEntries(entries);
    // The layouts are gathered at each call of the entry, not while this table is built.
    entries[Entry::reportDesigner] = [](Run& run) { reportDesigner(run, allLayouts()); };
    return entries;
}

} // namespace tavorin
