#include "enrolment/entries.h"

#include "enrolment/screens/enrolment.h"

namespace tavorin {

void addEnrolmentEntries(Entries& entries)
{
    entries[Entry::f_am_cre] = f_am_cre;
}

} // namespace tavorin
