#pragma once

#include "core/rules/run.h"

// The class boards of the councils.
namespace tavorin {

void f_lis_rend_p(Run& run); // of a partial
void f_lis_rend_q(Run& run); // of a quimestre
void f_lis_rend(Run& run);   // of the year
void f_lis_comp(Run& run);   // behaviour by subject
void f_lis_mayor(Run& run);  // grades beyond a limit

} // namespace tavorin
