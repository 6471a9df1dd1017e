#include "grades/entry/layouts.h"

namespace tavorin {

void addGradeEntryLayouts(Layouts&) {}

} // namespace tavorin
