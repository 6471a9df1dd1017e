#pragma once

#include "core/rules/run.h"

namespace tavorin {

// Packs and unpacks any files, with all the options of the zip class.
void interface(Run& run);

} // namespace tavorin
