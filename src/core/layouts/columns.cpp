/*
 * Turns a tree of columns into the rows of a ruled table. Headings are measured and drawn by
 * walking the tree, while rows of values and totals first flatten it to its leaves. Both divide
 * their width through `across`, and a spanning column is as wide as its leaves together, so the
 * rulings line up although headings and rows belong to different bands. The blocks keep their own
 * copy of the columns, because drawing waits for a width and a look.
 */
#include "core/layouts/columns.h"

#include <cmath>

namespace tavorin::paper {
namespace {

constexpr double headingScale = 0.9;
constexpr double paddingInCharacters = 1.5;
constexpr double tallestHeading = 30;

// A spanning column's own `characters` are ignored: over two columns of 3 characters it measures
// 4.5 + 4.5 = 9.
double widthOf(const TableColumn& column)
{
    double width = column.spanned.empty() ? column.characters + paddingInCharacters : 0;
    for (const TableColumn& under : column.spanned)
        width += widthOf(under);
    return width;
}

// Calls `visit` with each column and its place in a row of that width.
void across(const Columns& columns, const QRectF& row,
            const std::function<void(const TableColumn&, QRectF)>& visit)
{
    // The list is wrapped in a spanning column just to add up its widths. Columns of 3 and 6
    // characters make 4.5 + 7.5 = 12, so a row 120 wide gives them 45 and 75.
    const double whole = widthOf(spanning({}, columns));
    double left = row.left();
    for (const TableColumn& column : columns) {
        const double width = row.width() * widthOf(column) / whole;
        visit(column, {left, row.top(), width, row.height()});
        left += width;
    }
}

Columns leavesOf(const Columns& columns)
{
    Columns leaves;
    for (const TableColumn& column : columns)
        leaves = std::move(leaves) + (column.spanned.empty() ? Columns{column} : leavesOf(column.spanned));
    return leaves;
}

// Layouts are made where no font can be measured, so this is a guess; a heading shrinks if it is short.
double ownHeadingHeight(const TableColumn& column, double width, const Look& look)
{
    const QString& wording = column.heading.wording();
    // At size 8.5 a character counts as about 1.45, so ten make 14.5, or 18.5 high when read
    // upwards.
    const double length = static_cast<double>(wording.size()) * look.size * headingScale * 0.19;
    // The length of a {value} is not known yet: read upwards it gets the greatest height, and read
    // across it counts as one line.
    if (column.readsUpwards)
        return wording.contains(u'{') ? tallestHeading : std::min(length + 4, tallestHeading);
    const double wrapped = wording.contains(u'{') ? 1 : std::ceil(length / (width - 1));
    // Lines break at spaces, so the guess is never more lines than words, nor more than three;
    // line breaks in the wording itself can still raise it.
    const auto lines = std::clamp<double>(wrapped, 1, std::min<qsizetype>(wording.count(u' ') + 1, 3));
    return look.rowHeight() + 0.4
           + (std::max<double>(lines, wording.count(u'\n') + 1) - 1) * look.size * 0.37;
}

double spanningHeight(const Columns& columns, double width, const Look& look)
{
    double height = 0;
    across(columns, {0, 0, width, 0}, [&](const TableColumn& column, QRectF rect) {
        if (!column.spanned.empty())
            height = std::max(height, ownHeadingHeight(column, rect.width(), look));
    });
    return height;
}

// Each level adds the height of its spanning headings to that of the columns below them, and the
// tallest column decides.
double headingsHeight(const Columns& columns, double width, const Look& look)
{
    const double above = spanningHeight(columns, width, look);
    double height = 0;
    across(columns, {0, 0, width, 0}, [&](const TableColumn& column, QRectF rect) {
        height = std::max(height, column.spanned.empty()
                                      ? ownHeadingHeight(column, rect.width(), look)
                                      : above + headingsHeight(column.spanned, rect.width(), look));
    });
    return height;
}

void addHeadings(Band& band, const Columns& columns, const QRectF& area, const Look& look)
{
    // Has to be the height that `headingsHeight` allowed for, hence the same call with the same
    // width.
    const double above = spanningHeight(columns, area.width(), look);
    across(columns, area, [&](const TableColumn& column, QRectF rect) {
        if (!column.spanned.empty()) {
            // The spanned columns take what lies below `above` before the rectangle is cut down to
            // the spanning heading. A leaf keeps the full height, down past the headings beside
            // it.
            addHeadings(band, column.spanned, rect.adjusted(0, above, 0, 0), look);
            rect.setHeight(above);
        }
        const Text text = column.heading.scaled(headingScale).bold().colored(teal).filled(tint);
        band.items.push_back((column.readsUpwards ? text.left() : text.centered()).cell(rect, look));
        band.items.back().rotated = column.readsUpwards;
    });
}

} // namespace

// `this->value` is the member, already set because it is declared before `characters`; the
// parameter of the same name has been moved from.
TableColumn::TableColumn(Text heading, Text value, double characters)
    : heading{std::move(heading)}, value{std::move(value)}, characters{characters > 0
                                                                           ? characters
                                                                           : this->value.characters()}
{}

// Leaves turn upwards at any depth, while the headings over them stay level.
TableColumn TableColumn::rotated() const
{
    TableColumn copy = *this;
    copy.isRotated = true;
    copy.readsUpwards = copy.spanned.empty();
    for (TableColumn& under : copy.spanned)
        under = under.rotated();
    return copy;
}

TableColumn TableColumn::upwards() const
{
    TableColumn copy = *this;
    copy.readsUpwards = true;
    return copy;
}

TableColumn TableColumn::strong() const
{
    TableColumn copy = *this;
    copy.value = value.bold().filled(faintTint);
    return copy;
}

TableColumn TableColumn::total(Text value) const
{
    TableColumn copy = *this;
    copy.totalValue = std::move(value);
    return copy;
}

Columns operator+(Columns left, const Columns& right)
{
    left.insert(left.end(), right.begin(), right.end());
    return left;
}

TableColumn spanning(Text heading, Columns columns)
{
    TableColumn column{std::move(heading)};
    column.spanned = std::move(columns);
    return column;
}

TableColumn rowNumber()
{
    return {"N.º", number("n_fila").colored(grey), 3.5};
}

TableColumn studentName(double characters)
{
    return {"Apellidos y nombres", "{apellid} {nombres}", characters};
}

Columns blankColumns(int count, double characters)
{
    return Columns(count, TableColumn{{}, {}, characters});
}

Block headingRow(const Columns& columns)
{
    if (columns.empty())
        return {};
    const Block headings([=](double width, const Look& look) {
        Band band{headingsHeight(columns, width, look)};
        addHeadings(band, columns, {0, 0, width, band.height}, look);
        return band;
    });
    return {space(1), headings};
}

Block valueRow(const Columns& columns, double height)
{
    if (columns.empty())
        return {};
    return Block([leaves = leavesOf(columns), height](double width, const Look& look) {
        Band band{height > 0 ? height : look.rowHeight()};
        across(leaves, {0, 0, width, band.height}, [&](const TableColumn& column, QRectF rect) {
            // A cell with a condition gets a box of the same fill and stroke, put in ahead of it
            // and without the condition.
            const LayoutItem cell = column.value.cell(rect, look);
            if (!cell.printWhen.isEmpty()) // The ruling stays where the value is not printed.
                band.items.push_back(
                    {.kind = LayoutItem::Kind::Box, .rect = rect, .fill = cell.fill, .stroke = cell.stroke});
            band.items.push_back(cell);
        });
        return band;
    });
}

// The label takes the columns ahead of the first total.
Block totalRow(const Columns& columns, const Text& label)
{
    const Columns leaves = leavesOf(columns);
    const auto first =
        std::ranges::find_if(leaves, [](const TableColumn& column) { return !column.totalValue.empty(); });
    if (first == leaves.end())
        return {};
    // `widthOf` adds the padding again, so it is taken off here: leaves of 3.5 and 38 characters
    // measure 5 + 39.5 = 44.5, and the label gets 43 to end on the same ruling. When the first
    // leaf has a total, the label is left out.
    Columns row;
    if (first != leaves.begin())
        row.emplace_back(Text{}, label.colored(teal).right(),
                         widthOf(spanning({}, {leaves.begin(), first})) - paddingInCharacters);
    for (auto column = first; column != leaves.end(); ++column)
        row.emplace_back(Text{}, column->totalValue.centered(), column->characters);
    for (TableColumn& column : row)
        column.value = column.value.bold().filled(tint);
    return valueRow(row);
}

Block fixedTable(const Columns& columns, const std::vector<std::vector<Text>>& rows)
{
    std::vector<Block> blocks{headingRow(columns)};
    for (const std::vector<Text>& values : rows) {
        // Values fill the leaves from left to right; a short row ends in empty cells, and surplus
        // values are ignored.
        Columns row = leavesOf(columns);
        for (std::size_t i = 0; i < row.size(); ++i)
            row[i].value = i < values.size() ? values[i] : Text{};
        blocks.push_back(valueRow(row));
    }
    return stack(std::move(blocks));
}

} // namespace tavorin::paper
