#include "attendance/layouts.h"

namespace tavorin {

void addAttendanceLayouts(Layouts& layouts)
{
    static_cast<void>(layouts);
}

} // namespace tavorin
