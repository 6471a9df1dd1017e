#pragma once

#include "core/rules/run.h"

namespace tavorin {

// The backup that start-up asks for. Its one button is its only way out.
void respaldos(Run& run);

// The backup screen of the menu, which also leads to the restore.
void f_respaldos(Run& run);

} // namespace tavorin
