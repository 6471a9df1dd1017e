#pragma once

#include "core/rules/run.h"

namespace tavorin {

void estadistica(Run& run);
void estadistica_ver(Run& run);
void f_edades(Run& run);
void f_ap_re(Run& run);
void f_cumple(Run& run);

class Print;

// Each statistic printed as its screen prints it as it opens: the browsed copy of the school, the ages
// on today, and the results of the first level.
Print browsedSample(Run& run, const QString& layout);
Print agesSample(Run& run, const QString& layout);
Print resultsSample(Run& run, const QString& layout);
// "Detallado", "Resumen" and "Ampliada": the enrolled students of every campus.
Print enrolmentOfEveryCampus(Run& run, const QString& layout);

} // namespace tavorin
