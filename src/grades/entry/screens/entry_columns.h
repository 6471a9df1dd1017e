#pragma once

#include "core/rules/period.h"
#include "grades/entry/screens/mark_grid.h"

// The columns of a partial and of an exam, which the class grids and the grids by student share.
namespace tavorin {

// Whether a subject of three components closes "Act. Grup." and "Lecc." once for the whole grid, by
// its first row, or on each row that the user stands on.
enum class ThreeComponents { ByFirstRow, ByEachRow };

// "Tareas" to "Evalua" and "Prom.". Leaving any of the five recomputes the partial average.
GridColumns componentColumns(const View& rows, Period period, Grade maximum, ThreeComponents closing);

// Moving onto a row of three components clears its third and fourth.
Grid followingComponentCount(const Grid& grid, Period period);

// "Par.1" to "Par.3", then "Exam." and "Prom. Quim."; leaving the exam recomputes the quimestre grade.
// `onEnter` sees the exam before the user types.
GridColumns examColumns(Quimestre quimestre, Grade maximum, RecordAction onEnter = {});

QString partialCaption(Period period); // "Notas 1er. Quimestre  1er. Parcial"

} // namespace tavorin
