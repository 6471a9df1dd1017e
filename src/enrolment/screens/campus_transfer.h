#pragma once

namespace tavorin {

struct Run;

void ext_pase(Run& run);

} // namespace tavorin
