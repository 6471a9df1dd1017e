#pragma once

#include "core/rules/run.h"

namespace tavorin {

// `pdfFile` is a path, which "#page=57&zoom=80" may follow.
void pdf(Ui& ui, const QString& pdfFile);

// What every "Ver Reglamento LOEI" button does.
void verReglamento(Run& run, int page);

} // namespace tavorin
