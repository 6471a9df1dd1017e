#pragma once

namespace tavorin {

struct Run;

// Edits the run's settings as they stand, and saves them in the run's folder. The year-end closing
// hands it a run on the new year's folder.
void f_instit(Run& run);

} // namespace tavorin
