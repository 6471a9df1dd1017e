#pragma once

#include "grades/calculations/rules/calculation.h"

// The averages of the students who attend. Only an approved student has a final average.
namespace tavorin {

// These also entitle to the gracia exam the student who lost exactly one subject.
void calculateSecondaryFinalAverages(const Calculation& calculation);
void calculateCourseFinalAverages(const Calculation& calculation, const QString& course);

// By the rules of a class's year end, which also total the absences and mark in `faltas` who exceeded
// those that a subject allows.
void calculateClassFinalAverages(const Calculation& calculation, const View& students);

bool exceedsAllowedAbsences(const Record& subject);

} // namespace tavorin
