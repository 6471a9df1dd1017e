#pragma once

#include "core/rules/run.h"
#include "exchange/rules/supplementary_package.h"

namespace tavorin {

// The grade package of 2nd grade to 3rd bachillerato, and that of the initial levels and 1st grade.
void nota_carga(Run& run);
void nota_carga_ini(Run& run);

// The supletorio or the remedial package, as the menu entry chose.
void suple_carga(Run& run, ExamKind exam);

} // namespace tavorin
