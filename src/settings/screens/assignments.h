#pragma once

namespace tavorin {

struct Run;

void f_pro_mat(Run& run);     // teacher by teacher
void f_pro_mat_ver(Run& run); // all of them

} // namespace tavorin
