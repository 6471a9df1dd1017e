#pragma once

#include "core/rules/run.h"

namespace tavorin {

// The late arrivals: their entry, their totals and class report, and the summary of a class.
void atraso(Run& run);
void atraso_lista(Run& run);
void f_lis_atraso(Run& run);

} // namespace tavorin
