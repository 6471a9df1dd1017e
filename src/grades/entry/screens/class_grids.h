#pragma once

#include "core/rules/period.h"
#include "grades/entry/screens/mark_grid.h"

namespace tavorin {

// The grids that a class launcher opens over the class's grade records for one subject.
void notaPartial(ClassGrades& grades, Period period);        // nota11 .. nota23
void notaExam(ClassGrades& grades, Quimestre quimestre);     // nota_e1, nota_e2
void notaAverages(ClassGrades& grades, Quimestre quimestre); // nota_p1, nota_p2

// The launchers.
void nota(Run& run);
void nota_prom(Run& run);

} // namespace tavorin
