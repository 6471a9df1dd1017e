#pragma once

#include "core/rules/run.h"

namespace tavorin {

void mej_pro(Run& run);  // the best averages
void mej_bach(Run& run); // the best graduate, beside the menu
void abande(Run& run);   // the flag bearers, beside the menu

class Print;

// Each ranking calculated anew and printed as its screen prints it after "Calcular": the best final
// averages of the school, the best graduates and the flag bearers of every campus.
Print bestAveragesSample(Run& run, const QString& layout);
Print bestGraduatesSample(Run& run, const QString& layout);
Print flagBearersSample(Run& run, const QString& layout);

} // namespace tavorin
