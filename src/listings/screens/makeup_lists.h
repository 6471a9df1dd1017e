#pragma once

#include "core/rules/run.h"

namespace tavorin {

void lis_suple(Run& run);  // the candidates and marks of the exams after the year
void lis_gracia(Run& run); // those entitled to the grace exam

class Print;
// Those entitled to the grace exam in a course or class, or in the whole school for a blank course.
Print graceList(Run& run, const QString& cu_aux, const QString& pa_aux);

} // namespace tavorin
