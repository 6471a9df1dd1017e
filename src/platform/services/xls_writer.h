#pragma once

#include "platform/services/xls_reader.h"

#include <QStringList>

namespace tavorin {

// Writes the old single-sheet .xls: the headings in the first row, then the rows, one cell for each
// value. Texts stay texts whatever they look like, dates and date-times are dates, logical values are
// TRUE or FALSE, and null leaves the cell empty. The file is replaced whole or not at all.
void writeXls(const QString& path, const QStringList& headings, const SheetRows& rows);

} // namespace tavorin
