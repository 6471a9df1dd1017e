#pragma once

#include "core/rules/period.h"
#include "grades/calculations/rules/calculation.h"

// A composite subject takes its marks from its components: their mean when `pr_su` is "S", and
// otherwise their sum. One whose code is that of a component is reported and left as it is.
namespace tavorin {

// One quimestre, for a course or, when that is blank, for the whole school.
void calculateComposites(const Calculation& calculation, Quimestre quimestre, const QString& course);

// Both quimestres, by the rules of a class's year end.
void calculateCompositesOfClass(const Calculation& calculation, const Condition& inClass);

} // namespace tavorin
