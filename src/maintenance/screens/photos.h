#pragma once

#include "core/rules/run.h"

namespace tavorin {

// The photos of a class to a drive, or into the ID-card data sheet.
void copia_foto(Run& run);

// The desktop shortcut to this year's folder, as the closing makes it.
void acceso(Run& run);

} // namespace tavorin
