#include "enrolment/layouts.h"

namespace tavorin {

void addEnrolmentLayouts(Layouts&) {}

} // namespace tavorin
