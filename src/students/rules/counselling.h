#pragma once

#include "platform/base/progress.h"
#include "platform/services/xls_reader.h"
#include "platform/tables/data_folder.h"

// The counselling department's workbook; docs/counselling.md lists its columns.
namespace tavorin {

inline constexpr auto counsellingWorkbook = "CONSEJERIA.XLS";

// The rows of the last import: one field for each column of the sheet, in its order.
namespace consejeria {

inline constexpr TextField ip_real{"ip_real", 40}; // a row without it is not imported

Fields fields();

} // namespace consejeria

namespace tables {
inline constexpr Schema consejeria{"consejeria", consejeria::fields};
} // namespace tables

// Keeps the rows in `consejeria`, and writes them into the students who are not enrolled. False, with
// nothing changed, while another desktop has that table open.
bool importCounselling(DataFolder& folder, const SheetRows& sheet, Progress& progress);

} // namespace tavorin
