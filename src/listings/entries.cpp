#include "listings/entries.h"

#include "listings/screens/student_query.h"

namespace tavorin {

void addListingEntries(Entries& entries)
{
    entries[Entry::alu_consulta] = [](Run& run) { alu_consulta(run, QueryMode::Listing); };
    entries[Entry::observations] = [](Run& run) { alu_consulta(run, QueryMode::Observations); };
}

} // namespace tavorin
