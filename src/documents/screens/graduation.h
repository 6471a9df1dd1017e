#pragma once

#include "core/rules/run.h"

namespace tavorin {

class Print;
struct Council;
struct GraduationDocument;

void lis_fin_pd(Run& run);  // the students who finished basic education by own rights
void actas(Run& run);       // the graduation grade and records of the last course
void acta_nom(Run& run);    // the roll of graduates, from the menu
void sexto_aptos(Run& run); // who may sit the graduation exams
// The list of those who may, as it is printed from the parallel that "Paralelo:" offers first.
Print eligibleSample(Run& run, const QString& layout);

// The records and summaries read the council and the place and date of the act.
GraduationDocument signedBy(const Council& council, const QString& fec_aux);

// A record of the last course's first graduate, or the summary of the whole course, signed by the
// council of the folder as the screen opens with it.
Print graduationSample(Run& run, const QString& layout, bool wholeCourse);

} // namespace tavorin
