#pragma once

#include "core/rules/settings.h"
#include "grades/calculations/rules/calculation.h"

namespace tavorin {

// A class as it is chosen for its year end.
struct ChosenClass {
    QString cu_aux;
    QString pa_aux;
    QString ex_aux; // the campus; blank for all of them
};

// Its enrolled students, the withdrawn too. A blank parallel gives the whole course.
Condition studentsOf(const ChosenClass& chosen);

// Composite subjects, supplementary states, results, averages and absences, in that order and by the
// rules of the class's level.
void calculateClassYear(const Calculation& calculation, const ChosenClass& chosen, const Settings& settings);

} // namespace tavorin
