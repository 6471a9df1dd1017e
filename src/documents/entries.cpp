#include "documents/entries.h"

#include "documents/screens/year_end.h"

namespace tavorin {

void addDocumentEntries(Entries& entries)
{
    entries[Entry::certificado] = certificado;
}

} // namespace tavorin
