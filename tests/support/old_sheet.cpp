/*
 * Reads the first sheet of an .xls through a library independent of the program, so that a test
 * does not check the program's writer with its own reader. Python turns the cells into tagged
 * texts, and the JSON result is unpacked row by row.
 */
#include "support/old_sheet.h"

#include "support/tools.h"

#include <QJsonArray>

namespace tavorin {

std::vector<QStringList> oldSheet(const QString& path)
{
    // Numbers go through repr(), so a 12 reads "number:12.0". A time is shown to the minute, and
    // midnight counts as no time. Kinds not listed, such as error cells, read as "empty:".
    const QJsonValue read = python(R"(
import xlrd
book = xlrd.open_workbook(sys.argv[1])
sheet = book.sheet_by_index(0)
def shown(cell):
    if cell.ctype == xlrd.XL_CELL_TEXT:
        return 'text:' + cell.value
    if cell.ctype == xlrd.XL_CELL_NUMBER:
        return 'number:' + repr(cell.value)
    if cell.ctype == xlrd.XL_CELL_DATE:
        moment = xlrd.xldate.xldate_as_datetime(cell.value, book.datemode)
        return 'date:' + (moment.strftime('%Y-%m-%d') if moment.hour == 0 and moment.minute == 0
                          else moment.strftime('%Y-%m-%d %H:%M'))
    if cell.ctype == xlrd.XL_CELL_BOOLEAN:
        return 'bool:' + str(bool(cell.value))
    return 'empty:'
result = [[shown(sheet.cell(r, c)) for c in range(sheet.ncols)] for r in range(sheet.nrows)]
)",
                                   {path});
    std::vector<QStringList> rows;
    for (const auto& row : read.toArray()) {
        QStringList cells;
        for (const auto& cell : row.toArray())
            cells << cell.toString();
        rows.push_back(cells);
    }
    return rows;
}

} // namespace tavorin
