/*
 * Reads a saved workbook by running a Python script over it, so that a library other than the
 * writer says what the file holds. The constructor keeps the script's answer as JSON, and the
 * methods look things up there without opening the file again. A cell, width or height that the
 * answer lacks comes back empty or zero, because Qt gives an undefined value for a missing key.
 */
#include "support/saved_workbook.h"

#include "platform/services/workbook.h"
#include "support/tools.h"

#include <QJsonArray>

namespace tavorin {
namespace {

// The script imports no sys of its own, so whatever runs it must supply that. Colours lose their
// alpha: FFFF0000 becomes FF0000, and a theme colour becomes empty. A date at midnight loses its
// time. `lastRow` counts only cells with a value, while `lastColumn` may include columns that are
// merely styled. Picture anchors count from 0, hence the + 1.
constexpr auto reader = R"(
import openpyxl
from openpyxl.utils import get_column_letter
sheet = openpyxl.load_workbook(sys.argv[1]).worksheets[0]
kinds = {'s': 'text', 'n': 'number', 'd': 'date', 'b': 'logical', 'f': 'formula'}
def rgb(colour):
    return colour.rgb[2:] if colour is not None and colour.type == 'rgb' else ''
def describe(cell):
    empty = cell.value is None
    text = '' if empty else str(cell.value)
    sides = [side for side in ('left', 'right', 'top', 'bottom') if getattr(getattr(cell.border, side), 'style', None)]
    return dict(
        text=text.removesuffix(' 00:00:00') if cell.data_type == 'd' else text,
        kind='' if empty else kinds[cell.data_type], format=cell.number_format,
        font=cell.font.name, size=cell.font.sz, bold=cell.font.b, colour=rgb(cell.font.color),
        fill=rgb(cell.fill.fgColor) if cell.fill.fill_type else '',
        centred=cell.alignment.horizontal == 'center', align=cell.alignment.horizontal or '',
        wrapped=cell.alignment.wrap_text, rotation=int(cell.alignment.text_rotation or 0),
        borders=''.join(side[0].upper() for side in sides))
cells = [cell for row in sheet.iter_rows() for cell in row if cell.value is not None or cell.has_style]
result = dict(
    cells={cell.coordinate: describe(cell) for cell in cells},
    lastRow=max([cell.row for cell in cells if cell.value is not None], default=0), lastColumn=sheet.max_column,
    merges=sorted(str(block) for block in sheet.merged_cells.ranges),
    pictures=[get_column_letter(p.anchor._from.col + 1) + str(p.anchor._from.row + 1) for p in sheet._images],
    widths={get_column_letter(c): int(d.width) for d in sheet.column_dimensions.values() for c in range(d.min, d.max + 1)},
    heights={row: d.height for row, d in sheet.row_dimensions.items()})
)";

} // namespace

SavedWorkbook::SavedWorkbook(const QString& path) : sheet_{python(reader, {path}).toObject()} {}

SavedWorkbook::Cell SavedWorkbook::cell(const QString& address) const
{
    const QJsonValue cell = sheet_["cells"][address];
    // The values fill Cell in the order of its declaration, so a new field must take the same
    // place in both.
    return {cell["text"].toString(),   cell["kind"].toString(),  cell["format"].toString(),
            cell["font"].toString(),   cell["size"].toInt(),     cell["bold"].toBool(),
            cell["colour"].toString(), cell["fill"].toString(),  cell["centred"].toBool(),
            cell["align"].toString(),  cell["wrapped"].toBool(), cell["rotation"].toInt(),
            cell["borders"].toString()};
}

QStringList SavedWorkbook::row(int number) const
{
    QStringList texts;
    for (int column = 1; column <= sheet_["lastColumn"].toInt(); ++column)
        texts << cell(columnName(column) + QString::number(number)).text;
    // Only the blanks after the last value go. Those between stay, so that places still match
    // columns: x in A and y in C give "x", "", "y".
    while (!texts.isEmpty() && texts.last().isEmpty())
        texts.removeLast();
    return texts;
}

QStringList SavedWorkbook::column(const QString& name, int firstRow) const
{
    // Blanks are all kept here, so that the text at index i belongs to row firstRow + i.
    QStringList texts;
    for (int row = firstRow; row <= lastRow(); ++row)
        texts << cell(name + QString::number(row)).text;
    return texts;
}

int SavedWorkbook::lastRow() const
{
    return sheet_["lastRow"].toInt();
}

QStringList SavedWorkbook::merges() const
{
    return sheet_["merges"].toVariant().toStringList();
}

QStringList SavedWorkbook::pictures() const
{
    return sheet_["pictures"].toVariant().toStringList();
}

int SavedWorkbook::width(const QString& column) const
{
    return sheet_["widths"][column].toInt();
}

int SavedWorkbook::height(int row) const
{
    // JSON has only texts for keys, so the row numbers of the script arrive as "1", "2" and so on.
    return sheet_["heights"][QString::number(row)].toInt();
}

} // namespace tavorin
