#pragma once

#include "core/rules/run.h"

// Who of a class of the last course may sit the graduation written exams.
namespace tavorin {

// The class's students of the run's campus, withdrawn ones too, in a copy for this screen alone.
Table eligibilityCopy(Run& run, const QString& pa_aux);

enum class Eligibility { All, Undated, Dated };

// Approved with the five earlier averages; and, but for `All`, a thesis mark and a graduation date
// that is missing or the given one.
Condition mayBeEligible(Eligibility filter, QDate date);

// Of those, the ones without a thesis mark who lack the literacy or the field-of-action mark leave the
// copy for good.
void removeWithoutProject(const View& passing);

} // namespace tavorin
