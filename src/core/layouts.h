#pragma once

#include "core/layouts/shipped.h"

namespace tavorin {

// What "Visor de Reportes" shows: how the preview is worked, on a page that serves to try the printer.
inline constexpr auto previewerPage = "visor";

void addCoreLayouts(Layouts& layouts);

} // namespace tavorin
