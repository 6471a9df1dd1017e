#pragma once

#include "core/rules/run.h"

// The batches over grades, in the order in which they must be run.
namespace tavorin {

void cal_subg(Run& run);
void cal_prom(Run& run);
void cal_supl(Run& run);
void cal_ap_2a7(Run& run);
void cal_ap(Run& run);
void cal_aprov(Run& run);

} // namespace tavorin
