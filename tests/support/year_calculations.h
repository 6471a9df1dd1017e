#pragma once

#include "support/school.h"

// The batch calculations of 8th grade to bachillerato as the secretariat runs them: through the menu,
// in its order, each question answered Yes.
namespace tavorin {

// From the components to the supletorio classification, the exams of which come next.
void calculateTheYear(School& school);

// The approval and the final averages.
void approveTheYear(School& school);

// Every batch of every level, called as rules and not through the menu, on to the earlier averages on
// ten points and the graduation shares and grades: the year of a sample school, quickly.
void calculateTheYearAtOnce(Run& run);

} // namespace tavorin
