#pragma once

namespace tavorin {

struct Run;

// Lists of all the students, enrolled or not, whose last columns are typed into.
void condicional(Run& run);
void grupos(Run& run);

} // namespace tavorin
