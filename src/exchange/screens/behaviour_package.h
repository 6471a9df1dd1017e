#pragma once

#include "core/rules/run.h"

namespace tavorin {

// The tutor's behaviour package: out to a drive, for either class that he tutors, and back.
void comp_carga(Run& run);
void comp_descarga(Run& run);

} // namespace tavorin
