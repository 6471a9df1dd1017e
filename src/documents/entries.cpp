#include "documents/entries.h"

namespace tavorin {

void addDocumentEntries(Entries&) {}

} // namespace tavorin
