#pragma once

#include "core/rules/run.h"

namespace tavorin {

// The listing mode shows every student from a copy taken when it opens, by surname; the
// observations mode the enrolled students of the table itself, by code, and writes what it changes.
enum class QueryMode { Listing, Observations };

void alu_consulta(Run& run, QueryMode mode);

} // namespace tavorin
