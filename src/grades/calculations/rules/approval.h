#pragma once

#include "grades/calculations/rules/calculation.h"

// A student's result `ap_re`: "A" approved, "R" failed, "N" grades missing, "C" behaviour missing or
// "I" withdrawn. Where one subject is lost and another lacks a grade, the later one in code order
// decides.
namespace tavorin {

// From 8th grade on every subject must be passed, by its year mean as the classification left it or
// by a supplementary exam. Over all courses, `gracia_n` also marks the subjects that were passed by
// the gracia exam or lack a grade; over one course it marks only the lost ones.
void approveSecondary(const Calculation& calculation);
void approveCourse(const Calculation& calculation, const QString& course);

// The P courses are passed on the mean of the definitive grades, and one below 7 gives "N".
void approvePrimary(const Calculation& calculation);

// The same two by the rules of a class's year end, which ignore behaviour and also note in the student
// which exams he sat. `ap_su` is his result before any supplementary exam or test of the mean.
void approveSecondaryClass(const Calculation& calculation, const View& students, bool componentsMustPass);
void approvePrimaryClass(const Calculation& calculation, const View& students);

} // namespace tavorin
