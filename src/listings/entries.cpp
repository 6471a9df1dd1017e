#include "listings/entries.h"

#include "listings/student_data_entries.h"

namespace tavorin {

void addListingEntries(Entries& entries)
{
    // Class lists and class boards.

    // Statistics, queries, cards and the spreadsheets of student data.
    addStudentDataEntries(entries);
}

} // namespace tavorin
