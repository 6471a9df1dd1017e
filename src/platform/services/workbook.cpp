#include "platform/services/workbook.h"

#include "platform/base/error.h"

#include <QRegularExpression>

namespace tavorin {
namespace {

int columnNumber(QStringView name)
{
    int column = 0;
    for (const QChar letter : name)
        column = column * 26 + (letter.unicode() - u'A' + 1);
    return column;
}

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

    const int last = address.contains(u':') ? 3 : 1;
    const auto orElse = [](int number, int otherwise) { return number > 0 ? number : otherwise; };
    return {orElse(match.captured(2).toInt(), 1), orElse(columnNumber(match.captured(1)), 1),
            orElse(match.captured(last + 1).toInt(), allRows),
            orElse(columnNumber(match.captured(last)), allColumns)};
}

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
    const std::pair place{block_.firstRow, block_.firstColumn};
    auto& cells = book_->cells_;
    // Rows are mostly written in order, after every cell written so far.
    const bool last = cells.empty() || cells.rbegin()->first < place;
    if (leavesCellEmpty(value)) {
        if (!last)
            cells.erase(place);
    } else if (last) {
        cells.emplace_hint(cells.end(), place, Cell{value});
    } else {
        cells.insert_or_assign(place, Cell{value});
    }
    return *this;
}

Workbook::Range Workbook::Range::across(const std::vector<Value>& values) const
{
    int column = block_.firstColumn;
    for (const Value& value : values)
        book_->at(block_.firstRow, column++).set(value);
    return book_->at(block_.firstRow, block_.firstColumn, block_.firstRow, column - 1);
}

Workbook::Range Workbook::Range::formula(const QString& text) const
{
    book_->cells_[{block_.firstRow, block_.firstColumn}] = {text, true};
    return *this;
}

Workbook::Range Workbook::Range::picture(const QString& path, const QString& name) const
{
    book_->pictures_.push_back({block_, path, name});
    return *this;
}

Workbook::Range Workbook::Range::merged() const
{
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
