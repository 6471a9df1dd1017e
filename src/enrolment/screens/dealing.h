#pragma once

namespace tavorin {

struct Run;

// Deals the parallels of a course out over an ordered list of its students.
void f_sorteo_p(Run& run);

} // namespace tavorin
