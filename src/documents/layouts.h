/*
 * Declares the call that adds the layouts of the documents.
 */
#pragma once

#include "core/layouts/shipped.h"

namespace tavorin {

void addDocumentLayouts(Layouts& layouts);

} // namespace tavorin
