#pragma once

namespace tavorin {

struct Run;

// Enrols without the enrolment screen: one student at a time, or all those whom the closing promoted.
void matri_auto(Run& run);

} // namespace tavorin
