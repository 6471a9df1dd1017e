#pragma once

#include "core/rules/period.h"
#include "grades/calculations/rules/calculation.h"

// A student's behaviour letters come from those that his subjects gave him. A mean of letters is cut:
// nine "A" and one "B" give "B". A quimestre letter that was fixed by hand is never replaced.
namespace tavorin {

// The three partials of a quimestre, from second grade on. One counted subject without a letter
// leaves the student without one.
void calculatePartialBehaviour(const Calculation& calculation, Quimestre quimestre);

// One partial of the initial levels and first grade, from G_INICIAL. A subject without a letter is
// left out when `onlyEntered`; otherwise it leaves the student's letter as it was.
void calculateInitialPartialBehaviour(const Calculation& calculation, Period period, bool onlyEntered);

// The quimestre's letter is that of its third partial, in the students and in their subjects.
void calculateQuimestreBehaviour(const Calculation& calculation, Quimestre quimestre);
void calculateInitialQuimestreBehaviour(const Calculation& calculation, Quimestre quimestre);

// The year's letter is the mean of the two quimestres'.
void calculateYearBehaviour(const Calculation& calculation);
void calculateInitialYearBehaviour(const Calculation& calculation);

// Every letter, by the rules of a class's year end: a quimestre needs all its partials, and the year's
// letter is the mean of each subject's own year letter.
void calculateClassBehaviour(const Calculation& calculation, const Condition& inClass);

} // namespace tavorin
