#pragma once

namespace tavorin {

struct Run;

void padres(Run& run);

} // namespace tavorin
