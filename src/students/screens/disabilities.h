#pragma once

namespace tavorin {

struct Run;

void discapac_edit(Run& run);

} // namespace tavorin
