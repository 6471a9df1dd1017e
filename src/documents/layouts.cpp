#include "documents/layouts.h"

namespace tavorin {

void addDocumentLayouts(Layouts&) {}

} // namespace tavorin
