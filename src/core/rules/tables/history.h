#pragma once

#include "core/rules/tables/grade_records.h"
#include "core/rules/tables/users.h"

namespace tavorin {

// Every row that a teacher ever returned, in one table for each partial and exam. The marks go by
// their names in `mates`.
namespace historial {

// A teacher may note up to fifteen single marks for each of the components 1 to 4.
inline constexpr int singleMarks = 15;
const GradeField& singleMark(int component, int number); // ta1 .. ta15, ai1 .., ag1 .., le1 .. le15

inline constexpr TextField recome{"recome", 150};
inline constexpr TextField plande{"plande", 150};

// When the row was merged, and by whom.
inline constexpr DateTimeField fecha{"fecha"};
using secre::inicial;

// The columns of a teacher's class file, in their order. The history adds `fecha` and `inicial`.
Fields classFileFields(Period period);

} // namespace historial

namespace tables {
const Schema& history(Period period); // notas1q1p .. notas2q3p, and notas1q and notas2q for the exams
} // namespace tables

} // namespace tavorin
