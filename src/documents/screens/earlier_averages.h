#pragma once

#include "core/rules/run.h"

namespace tavorin {

// The earlier years of the graduating class, and from it the primary grades and the participation field.
void f_p_an2(Run& run);

class Print;
// "prom_antes" as the screen prints it as it opens: the graduating class by parallel and surname.
Print earlierAveragesSample(Run& run, const QString& layout);

} // namespace tavorin
