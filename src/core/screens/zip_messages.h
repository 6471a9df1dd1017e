#pragma once

#include "core/rules/run.h"
#include "platform/forms/ui.h"
#include "platform/services/zip.h"

namespace tavorin {

void showRefusal(Ui& ui, const ZipRefusal& refusal);

// The lines on the main window that follow a packing or an unpacking.
void printFileCount(Run& run, const QString& work, int files);

} // namespace tavorin
