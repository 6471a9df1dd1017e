#pragma once

#include "grades/calculations/rules/calculation.h"

// `suple_n` says which exam a subject calls for: "R" the remedial, below 5; "S" the supletorio, below
// 7; none when it is blank. "*" is a missing quimestre grade, and "-" a record not classified yet.
namespace tavorin {

// These leave a definitive grade only in the subjects that were passed; the approval sets the rest.
void classifyCourse(const Calculation& calculation, const QString& course);
void classifySecondary(const Calculation& calculation);

// By the rules of a class's year end.
void classifyClass(const Calculation& calculation, const Condition& inClass);

// Whether the approval and the final averages must still wait for a classification.
bool awaitsClassification(DataFolder& folder, const Condition& where = {});

// A component that calls for a supletorio, and has no mark in it, passes when its composite passed.
// Gives the student code of each such component.
QStringList passComponentsOfPassedComposites(const Calculation& calculation);

} // namespace tavorin
