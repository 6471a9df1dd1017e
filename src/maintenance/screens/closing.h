#pragma once

namespace tavorin {

struct Run;

// The year-end closing. The program ends when it returns.
void cierre(Run& run);

} // namespace tavorin
