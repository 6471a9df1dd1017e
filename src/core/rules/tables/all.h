#pragma once

#include "core/rules/tables/applicants.h"
#include "core/rules/tables/attendance.h"
#include "core/rules/tables/history.h"
#include "core/rules/tables/parents.h"
#include "core/rules/tables/staff.h"

namespace tavorin::tables {

// The permanent tables of a data folder.
std::vector<Schema> all();

} // namespace tavorin::tables
