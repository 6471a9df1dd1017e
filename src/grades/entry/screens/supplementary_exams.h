#pragma once

#include "core/rules/run.h"

namespace tavorin {

// The exams after the year: one launcher and one grid each, of one design.
void recupera(Run& run);
void suple(Run& run);
void remedi(Run& run);
void gracia(Run& run);

} // namespace tavorin
