/*
 * Gathers the layouts of the modules into one collection: each module adds its own to the same
 * object, which is handed to the report designer. Each call builds it anew and returns it by
 * value.
 */
#include "app/layouts.h"

#include "attendance/layouts.h"
#include "core/layouts.h"
#include "documents/layouts.h"
#include "enrolment/layouts.h"
#include "exchange/layouts.h"
#include "grades/calculations/layouts.h"
#include "grades/entry/layouts.h"
#include "listings/layouts.h"
#include "settings/layouts.h"
#include "students/layouts.h"
#include "viewers/layouts.h"

namespace tavorin {

Layouts allLayouts()
{
    Layouts layouts;
    addCoreLayouts(layouts);
    addSettingsLayouts(layouts);
    addStudentLayouts(layouts);
    addEnrolmentLayouts(layouts);
    addGradeEntryLayouts(layouts);
    addCalculationLayouts(layouts);
    addDocumentLayouts(layouts);
    addAttendanceLayouts(layouts);
    addViewerLayouts(layouts);
    addListingLayouts(layouts);
    addExchangeLayouts(layouts);
    return layouts;
}

} // namespace tavorin
