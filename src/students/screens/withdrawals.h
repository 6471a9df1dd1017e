#pragma once

namespace tavorin {

struct Run;

void f_retirado(Run& run);

} // namespace tavorin
