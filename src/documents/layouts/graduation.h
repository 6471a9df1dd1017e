#pragma once

#include "core/layouts/shipped.h"

namespace tavorin {

// The earlier years of the graduating class, its graduation records, summaries and roll, and the
// list of those who may sit the graduation exams.
void addGraduationLayouts(Layouts& layouts);

} // namespace tavorin
