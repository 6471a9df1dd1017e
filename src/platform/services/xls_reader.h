#pragma once

#include "platform/base/value.h"

#include <vector>

namespace tavorin {

using SheetRows = std::vector<std::vector<Value>>;

// The first sheet of an .xls file, all rows equally long: texts, numbers, dates, and null for empty
// cells. A missing or damaged file is an Error that names it.
SheetRows readXls(const QString& path);

} // namespace tavorin
