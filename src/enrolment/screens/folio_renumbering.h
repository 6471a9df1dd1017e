#pragma once

namespace tavorin {

struct Run;

void alu_folio(Run& run);

} // namespace tavorin
