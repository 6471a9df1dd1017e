#pragma once

#include <QStringList>

#include <vector>

namespace tavorin {

// An old single-sheet .xls as python3-xlrd reads it: each cell as "kind:value", with the kinds
// text, number, date, bool and empty. Dates read as yyyy-mm-dd, with " hh:mm" when they have a time.
std::vector<QStringList> oldSheet(const QString& path);

} // namespace tavorin
