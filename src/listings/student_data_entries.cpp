#include "listings/student_data_entries.h"

#include "listings/screens/student_query.h"

namespace tavorin {

void addStudentDataEntries(Entries& entries)
{
    entries[Entry::alu_consulta] = [](Run& run) { alu_consulta(run, QueryMode::Listing); };
    entries[Entry::observations] = [](Run& run) { alu_consulta(run, QueryMode::Observations); };
}

} // namespace tavorin
