/*
 * Builds the tutor's line for a class from the first staff record that matches both course and
 * parallel.
 */
#include "listings/rules/headings.h"

#include "core/rules/tables/staff.h"

namespace tavorin {

QString tutorOf(Run& run, const QString& curso, const QString& paral)
{
    const Record tutor =
        run.open(tables::G_PROFESOR).first(profesor::curso == curso && profesor::paral == paral);
    if (!tutor)
        return noHeading;
    const QString title = tutor[profesor::titulo];
    // Without a title the names stand alone, with no leading blank.
    return title.isEmpty() ? tutor[profesor::nombres] : title + u' ' + tutor[profesor::nombres];
}

} // namespace tavorin
