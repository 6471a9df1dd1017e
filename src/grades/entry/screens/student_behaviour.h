#pragma once

#include "core/rules/run.h"

namespace tavorin {

// The student's own behaviour letters of a class, by partial or by quimestre.
void comp(Run& run);

} // namespace tavorin
