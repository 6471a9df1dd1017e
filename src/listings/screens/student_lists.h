#pragma once

#include "core/screens/printing.h"

namespace tavorin {

// Both stand inside the class-list screen, for the class it has chosen.
void listados_excel(Run& run, const QString& cu_aux, const QString& pa_aux);
// `report` gives the class selection with its headings, through the layout named.
void listados_gen(Run& run, const std::function<Print(const QString& layout)>& report);

void l_represe(Run& run);

} // namespace tavorin
