#pragma once

namespace tavorin {

struct Run;

void f_am_cre(Run& run);

} // namespace tavorin
