#pragma once

#include "core/layouts/templates.h"

namespace tavorin {

// Half a page of the enrolment book. It reads only the student's record and his specialty `esp`.
paper::RecordSheet enrolmentBookSheet(bool withPhoto);

// For a page whose upper half is another student's.
Layout onLowerHalf(Layout sheet);

} // namespace tavorin
