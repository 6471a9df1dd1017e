#pragma once

namespace tavorin {

struct Run;

void f_profe(Run& run); // the teachers
void f_admin(Run& run); // the administrative staff

} // namespace tavorin
