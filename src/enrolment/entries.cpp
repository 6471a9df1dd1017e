#include "enrolment/entries.h"

namespace tavorin {

void addEnrolmentEntries(Entries&) {}

} // namespace tavorin
