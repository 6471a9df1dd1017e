#pragma once

#include "platform/forms/ui.h"
#include "platform/services/zip.h"

namespace tavorin {

void showRefusal(Ui& ui, const ZipRefusal& refusal);

// The notice that follows a packing or an unpacking.
void noticeFileCount(Ui& ui, const QString& work, int files);

} // namespace tavorin
