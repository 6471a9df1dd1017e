#pragma once

namespace tavorin {

struct Run;

void exten(Run& run); // the campuses, where the campus of the run is chosen too
void etnia(Run& run);
void provincia(Run& run);

} // namespace tavorin
