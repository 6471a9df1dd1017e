/*
 * Reads the active sheet of an .xls file into rows of Values through the FreeXL library. After the
 * file is opened and its size checked, the cells are fetched one at a time and valueOf turns each
 * into the matching kind. Any failing call ends the reading with an Error, so a half-read sheet is
 * never returned.
 */
#include "platform/services/xls_reader.h"

#include "platform/base/error.h"
#include "platform/base/files.h"

#include <QFile>
#include <QScopeGuard>

#include <freexl.h>

namespace tavorin {
namespace {

Value valueOf(const FreeXL_CellValue& cell)
{
    switch (cell.type) {
    case FREEXL_CELL_INT: return cell.value.int_value;
    case FREEXL_CELL_DOUBLE:
        // A double that Decimal cannot take is kept as text, rounded to a whole number.
        if (const auto number = Decimal::fromDouble(cell.value.double_value))
            return *number;
        return QString::number(cell.value.double_value, 'f', 0);
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT:
    case FREEXL_CELL_TIME: return cell.value.text_value;
    // FreeXL hands dates over as ISO text, which is parsed back here; a bare time stays text.
    case FREEXL_CELL_DATE: return QDate::fromString(cell.value.text_value, Qt::ISODate);
    case FREEXL_CELL_DATETIME: return QDateTime::fromString(cell.value.text_value, Qt::ISODate);
    default: return {};
    }
}

} // namespace

SheetRows readXls(const QString& path)
{
    if (!files::exists(path))
        throw Error{"No existe el archivo " + path, ErrorCode::FileMissing};
    const auto check = [&](int result) {
        if (result != FREEXL_OK)
            throw Error{"No es una hoja de cálculo .xls válida: " + path, ErrorCode::BadFile};
    };

    const void* book = nullptr;
    // Set before the opening, so the book is closed on return and also when a check throws.
    const auto close = qScopeGuard([&] { freexl_close(book); });
    check(freexl_open(QFile::encodeName(path), &book));
    check(freexl_select_active_worksheet(book, 0));
    unsigned rowCount = 0;
    unsigned short columnCount = 0;
    check(freexl_worksheet_dimensions(book, &rowCount, &columnCount));
    // The format holds no more than this; a larger claim is damage.
    check(rowCount <= 65'536 && columnCount <= 256 ? FREEXL_OK : FREEXL_CRAFTED_FILE);

    SheetRows rows(rowCount);
    for (unsigned row = 0; row < rowCount; ++row) {
        for (unsigned short column = 0; column < columnCount; ++column) {
            FreeXL_CellValue cell;
            check(freexl_get_cell_value(book, row, column, &cell));
            rows[row].push_back(valueOf(cell));
        }
    }
    return rows;
}

} // namespace tavorin
