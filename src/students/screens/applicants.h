#pragma once

namespace tavorin {

struct Run;

void f_inscrip(Run& run);

} // namespace tavorin
