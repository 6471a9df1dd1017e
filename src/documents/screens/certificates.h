#pragma once

#include "core/rules/run.h"

namespace tavorin {

void cer_mat(Run& run);  // the enrolment book, and the certificates of an enrolled student
void cert_ini(Run& run); // the year-end documents of the initial levels and the first grade

} // namespace tavorin
