/*
 * Collects what a sheet is to hold, without writing a file. A Range is a light handle, a pointer
 * to its Workbook and a block of cells, and its methods append to the book's lists or maps and
 * return a Range, so calls can be chained. The book must therefore outlive its ranges. Cells and
 * stylings pile up in call order, and written() later reduces the cells to one per place, sorted
 * by row and column.
 */
#include "platform/services/workbook.h"

#include "platform/base/error.h"

#include <QRegularExpression>

#include <algorithm>

namespace tavorin {
namespace {

// Reads letters as digits from 1 to 26 in base 26: "AZ" gives 1 * 26 + 26 = 52. An empty name
// gives 0, which parse takes as "no column stated".
int columnNumber(QStringView name)
{
    int column = 0;
    for (const QChar letter : name)
        column = column * 26 + (letter.unicode() - u'A' + 1);
    return column;
}

// Numbers and logicals count as content without asking isBlank.
bool leavesCellEmpty(const Value& value)
{
    const Value::Kind kind = value.kind();
    return kind != Value::Kind::Number && kind != Value::Kind::Logical && value.isBlank();
}

} // namespace

CellBlock CellBlock::parse(QStringView address)
{
    static const QRegularExpression pattern{R"(^([A-Z]{0,3})(\d{0,7})(?::([A-Z]{0,3})(\d{0,7}))?$)"};
    const QRegularExpressionMatch match = pattern.match(address.toString());
    if (address.isEmpty() || !match.hasMatch())
        throw Error{"Referencia de celda no válida: " + address.toString()};

    // Without a colon the end is read from the first pair of groups, so "A1" ends where it starts.
    // With one, "B:K" has no row digits, so it runs from row 1 to allRows, in columns 2 to 11.
    const int last = address.contains(u':') ? 3 : 1;
    const auto orElse = [](int number, int otherwise) { return number > 0 ? number : otherwise; };
    return {orElse(match.captured(2).toInt(), 1), orElse(columnNumber(match.captured(1)), 1),
            orElse(match.captured(last + 1).toInt(), allRows),
            orElse(columnNumber(match.captured(last)), allColumns)};
}

// The inverse of columnNumber. There is no digit for zero, hence the minus one at each step: 28
// gives 'B', then (28 - 1) / 26 = 1 gives 'A', so "AB".
QString columnName(int column)
{
    QString name;
    for (; column > 0; column = (column - 1) / 26)
        name.prepend(QChar{u'A' + (column - 1) % 26});
    return name;
}

Workbook::Range Workbook::at(const QString& address)
{
    return {*this, CellBlock::parse(address)};
}

Workbook::Range Workbook::at(int row, int column)
{
    return at(row, column, row, column);
}

Workbook::Range Workbook::at(int firstRow, int firstColumn, int lastRow, int lastColumn)
{
    return {*this, {firstRow, firstColumn, lastRow, lastColumn}};
}

Workbook::Range Workbook::Range::set(const Value& value) const
{
    const Place place{block_.firstRow, block_.firstColumn};
    auto& cells = book_->cells_;
    const bool after = cells.empty() || cells.back().first < place;
    // Rows are mostly written in order, and then an empty value has nothing to clear.
    if (after && book_->inOrder_ && leavesCellEmpty(value))
        return *this;
    // Once a place repeats or goes backwards, the flag stays false and written() has to sort. The
    // comparison is strict, so true also means that no cell occurs twice.
    book_->inOrder_ = book_->inOrder_ && after;
    cells.push_back({place, Cell{value}});
    return *this;
}

// The pointers lead into cells_, so they hold only until the next value is set.
std::vector<std::pair<Workbook::Place, const Workbook::Cell*>> Workbook::written() const
{
    std::vector<std::pair<Place, const Cell*>> cells;
    cells.reserve(cells_.size());
    for (const auto& [place, cell] : cells_)
        cells.emplace_back(place, &cell);
    if (!inOrder_) {
        // The last value set for a cell is the one that holds.
        std::stable_sort(cells.begin(), cells.end(),
                         [](const auto& one, const auto& other) { return one.first < other.first; });
        const auto last = [&](auto cell) {
            return cell + 1 == cells.end() || (cell + 1)->first != cell->first;
        };
        // After the stable sort, equal places stand in the order they were set. The last of each
        // run is moved to the front part, and the rest is cut off.
        std::size_t kept = 0;
        for (auto cell = cells.begin(); cell != cells.end(); ++cell)
            if (last(cell))
                cells[kept++] = *cell;
        cells.resize(kept);
    }
    std::erase_if(
        cells, [](const auto& cell) { return !cell.second->formula && leavesCellEmpty(cell.second->value); });
    return cells;
}

Workbook::Range Workbook::Range::across(const std::vector<Value>& values) const
{
    int column = block_.firstColumn;
    for (const Value& value : values)
        book_->at(block_.firstRow, column++).set(value);
    // The counter stands one past the last cell written: three values from column 2 leave it at 5,
    // and the range covers 2 to 4.
    return book_->at(block_.firstRow, block_.firstColumn, block_.firstRow, column - 1);
}

Workbook::Range Workbook::Range::formula(const QString& text) const
{
    const Place place{block_.firstRow, block_.firstColumn};
    book_->inOrder_ = book_->inOrder_ && (book_->cells_.empty() || book_->cells_.back().first < place);
    book_->cells_.push_back({place, {text, true}});
    return *this;
}

Workbook::Range Workbook::Range::picture(const QString& path, const QString& name) const
{
    book_->pictures_.push_back({block_, path, name});
    return *this;
}

Workbook::Range Workbook::Range::merged() const
{
    // A single cell is not recorded, since a merge needs at least two.
    if (block_.lastRow > block_.firstRow || block_.lastColumn > block_.firstColumn)
        book_->merges_.push_back(block_);
    return *this;
}

Workbook::Range Workbook::Range::width(int characters) const
{
    for (int column = block_.firstColumn; column <= block_.lastColumn; ++column)
        book_->widths_[column] = characters;
    return *this;
}

Workbook::Range Workbook::Range::height(int points) const
{
    for (int row = block_.firstRow; row <= block_.lastRow; ++row)
        book_->heights_[row] = points;
    return *this;
}

Workbook::Range Workbook::Range::styled(Trait trait, Value value) const
{
    book_->stylings_.push_back({block_, trait, std::move(value)});
    return *this;
}

} // namespace tavorin
