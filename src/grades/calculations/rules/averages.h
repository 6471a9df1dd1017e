#pragma once

#include "core/rules/period.h"
#include "grades/calculations/rules/calculation.h"

// These go over every grade record of the school, whatever its course, campus or kind of subject.
namespace tavorin {

// A record without any component keeps its average, which may have been typed or sent by a teacher.
void calculatePartialAverages(const Calculation& calculation, Period period);

void calculateQuimestreGrades(const Calculation& calculation, Quimestre quimestre);

void calculateDefinitiveGrades(const Calculation& calculation);

// The year mean and the definitive grade of one subject. False, with both left as they were, while
// it lacks a quimestre grade.
bool gradeYear(const Record& subject);

// The year mean alone. A subject that lacks a quimestre grade loses it, and its definitive grade too.
void resetYearMean(const Record& subject);

} // namespace tavorin
