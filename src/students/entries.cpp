#include "students/entries.h"

namespace tavorin {

void addStudentEntries(Entries&) {}

} // namespace tavorin
