/*
 * Turns the description of a document into a finished layout, one conversion for each kind. Each
 * sets up a draft with its page and look, then draws blocks into the bands of that draft, so the
 * page has to be settled before the first band is drawn. A board is rewritten as a list and
 * converted by it, while record sheets and certificates share `addSheet`. The two tallies print
 * counts in place of rows: one in the footers of its groups, the other in a fixed table in the
 * summary.
 */
#include "core/layouts/templates.h"

namespace tavorin::paper {
namespace {

// Draws blocks into the bands of one layout.
struct Draft {
    // The width comes from the page body, so orientation and margins must already be set.
    Band band(const Block& block) const { return block.draw(layout.page.body().width(), look); }

    Layout layout;
    Look look;
};

Block countLine(const QString& label)
{
    if (label.isEmpty())
        return {};
    return {space(1), label + ":  **{count()}**"};
}

// A document whose every band belongs to a row would otherwise come out as a blank page.
Band noticeOfNoRows(const Draft& draft, const Text& title)
{
    Band band = draft.band({letterhead(), titles(title), Text{"No hay datos para imprimir."}.centered()});
    band.printWhen = "count() = 0";
    return band;
}

// Filled by position in the conversions below, so the order of the members matters. `tableSize`
// applies to headings, values and totals; head and foot keep the size of the draft.
struct SheetParts {
    QString groupBy;
    Block head;
    Columns columns;
    Text totalLabel;
    Block foot;
    double tableSize;
};

void addSheet(Draft& draft, const SheetParts& sheet)
{
    // With neither a group nor columns, each row becomes a group: its header and footer carry the
    // whole document and the detail band stays empty. With columns, the rows are printed in the
    // detail band between them.
    const bool rowByRow = sheet.groupBy.isEmpty() && sheet.columns.empty();
    draft.layout.groups = {
        {.expression = rowByRow ? "n_fila_total" : sheet.groupBy,
         .newPage = true,
         .keepTogether = true,
         .repeatHeader = !sheet.columns.empty(),
         .header = draft.band({sheet.head, headingRow(sheet.columns).sized(sheet.tableSize)}),
         .footer =
             draft.band({totalRow(sheet.columns, sheet.totalLabel).sized(sheet.tableSize), sheet.foot})}};
    draft.layout.detail = draft.band(valueRow(sheet.columns).sized(sheet.tableSize));
}

} // namespace

List::operator Layout() const
{
    Draft draft{{.page = {.landscape = landscape, .margins = {14, 11, 12, 9}}}, look};
    Layout& layout = draft.layout;
    // Grouping moves the column headings from the page header to the group header, and the totals
    // from the summary to the group footer.
    const bool grouped = !groupBy.isEmpty();
    const Block totals{totalRow(columns, totalLabel), countLine(counted)};

    layout.pageHeader =
        draft.band({letterhead(), titles(title, subtitle), above, grouped ? Block{} : headingRow(columns)});
    layout.detail = draft.band(valueRow(columns, rowHeight));
    layout.pageFooter = draft.band(pageFoot());
    if (!grouped) {
        layout.summary = draft.band({totals, below});
        return layout;
    }
    layout.groups = {{.expression = groupBy,
                      .newPage = newPage,
                      .repeatHeader = true,
                      .header = draft.band({groupHeading, headingRow(columns)}),
                      .footer = draft.band({totals, newPage ? below : space(4)})}};
    // When groups start new pages, `below` already stands in each footer, so the summary is left
    // for the notice. Otherwise `below` comes once, at the end, after the overall count.
    if (newPage) {
        layout.summary = draft.band("No hay datos para imprimir.");
        layout.summary.printWhen = "count() = 0";
    } else {
        layout.summary = draft.band({counted.isEmpty() ? Block{} : countLine("Total general"), below});
    }
    return layout;
}

Board::operator Layout() const
{
    Columns all{rowNumber(), studentName(30)};
    // Subjects are numbered from 11: three of them are 11, 12 and 13, each a heading that reads
    // upwards over its own columns.
    for (int group = 11; group < 11 + subjects; ++group)
        all.push_back(spanning(name(group), columns(group)).upwards());
    return List{.title = title,
                .subtitle = subtitle,
                .landscape = true,
                .look = look,
                .above = above,
                .columns = all + after,
                .counted = counted,
                .below = below};
}

RecordSheet::operator Layout() const
{
    const QMarginsF margins = halfPage ? QMarginsF{12, 8, 12, 8} : QMarginsF{18, 12, 15, 9};
    Draft draft{{.page = {.landscape = landscape, .margins = margins}}, look};
    Layout& layout = draft.layout;
    addSheet(draft,
             {groupBy, {letterhead(), titles(title, subtitle), body}, columns, totalLabel, below, look.size});
    // Has to follow `addSheet`, which replaces the list of groups and always asks for a new page.
    layout.groups.front().newPage = newPage;
    layout.summary = noticeOfNoRows(draft, title);
    // A half-page sheet takes at least half the height of the page, and has no page foot.
    if (halfPage)
        layout.groups.front().minHeight = layout.page.size().height() / 2;
    else
        layout.pageFooter = draft.band(pageFoot());
    return layout;
}

Certificate::operator Layout() const
{
    Draft draft{{.page = {.margins = {24, 16, 22, 14}}}, look};
    // Without a table the text is spread out, with 12, 7.2 and 4 of room; with one this drops to
    // 3, 1.8 and 1. The signatures shrink as well, and the room above them faster still: from 14.5
    // to 10.4 at size 8.5.
    const double air = columns.empty() ? 12 : 3;
    const Block head{letterhead(), space(air), titles(title.scaled(1.05).colored(teal), subtitle),
                     space(air * 0.6), body};
    const Block foot{space(columns.empty() ? 0 : 4), below, space(air / 3), dateLine.right(),
                     signatures(signers).sized(columns.empty() ? look.size : look.size * 0.85)};
    addSheet(draft, {groupBy, head, columns, totalLabel, foot, look.size * 0.8});
    draft.layout.summary = noticeOfNoRows(draft, title);
    return draft.layout;
}

Cards::operator Layout() const
{
    constexpr double gap = 4;
    Draft draft{{.page = {.margins = {17, 10, 17, 9}, .columns = across, .columnGap = gap}}, look};
    Layout& layout = draft.layout;
    // Drawn to the width of one column of cards, where `Draft::band` would take the whole body.
    layout.detail = Block{framed(body), space(gap)}.draw(layout.page.columnWidth(), look);
    if (title.empty()) {
        layout.summary = noticeOfNoRows(draft, title);
    } else {
        // The default size, so that small type on the cards does not shrink the letterhead.
        layout.pageHeader = draft.band(Block{letterhead(), titles(title)}.sized(Look{}.size));
        layout.pageFooter = draft.band(pageFoot());
    }
    return layout;
}

// An empty condition counts every row. The same expression serves as value and as total, and the
// band it is printed in decides which rows it covers.
TableColumn tally(Text heading, const QString& when, double characters)
{
    const Text counted = number(when.isEmpty() ? "count()" : "count(" + when + ")").blankWhenZero();
    return TableColumn{std::move(heading), counted, characters}.total(counted);
}

Tally::operator Layout() const
{
    Draft draft{{.page = {.landscape = landscape, .margins = {14, 11, 12, 9}}}, look};
    Layout& layout = draft.layout;
    layout.pageHeader = draft.band({letterhead(), titles(title, subtitle), headingRow(columns)});
    layout.pageFooter = draft.band(pageFoot());
    for (std::size_t level = 0; level < groups.size(); ++level) {
        // Groups run from the outermost to the innermost. The footer of the last prints a line of
        // the table, those before it a subtotal if they have a label. With two groups, the first
        // gives subtotals and the second the lines; the label of the last is not used. No detail
        // band is set, so single rows do not appear.
        const bool lines = level + 1 == groups.size();
        const Text& label = groups[level].subtotalLabel;
        layout.groups.push_back({.expression = groups[level].expression,
                                 .footer = draft.band(lines           ? valueRow(columns)
                                                      : label.empty() ? Block{}
                                                                      : totalRow(columns, label))});
    }
    layout.summary = draft.band({totalRow(columns, totalLabel), space(4), below});
    return layout;
}

CrossTally::operator Layout() const
{
    Columns heads{{lineHeading, {}, lineCharacters}};
    for (const CrossLine& column : columns)
        heads.emplace_back(column.label, Text{}, 5);
    // An empty condition leaves the other as it is, and two empty ones count everything. The
    // parentheses keep an `or` inside one condition from reaching into the other: "a or b" and "c"
    // give "(a or b) and (c)".
    const auto both = [](const QString& a, const QString& b) {
        if (a.isEmpty() || b.isEmpty())
            return a.isEmpty() ? b : a;
        return "(" + a + ") and (" + b + ")";
    };
    std::vector<std::vector<Text>> table;
    for (const CrossLine& line : lines) {
        std::vector<Text> cells{line.label};
        for (const CrossLine& column : columns)
            cells.push_back(tally({}, both(line.when, column.when)).value);
        table.push_back(cells);
    }
    // Counted afresh from the column's condition, not added up from the lines: a row that fits two
    // lines counts once here, and one that fits none still counts.
    std::vector<Text> totals{totalLabel.bold()};
    for (const CrossLine& column : columns)
        totals.push_back(tally({}, column.when).value.bold());
    table.push_back(totals);

    Draft draft{{.page = {.landscape = landscape, .margins = {14, 11, 12, 9}}}, look};
    Layout& layout = draft.layout;
    layout.pageHeader = draft.band({letterhead(), titles(title, subtitle)});
    layout.pageFooter = draft.band(pageFoot());
    layout.summary = draft.band({fixedTable(heads, table), space(4), below});
    return layout;
}

} // namespace tavorin::paper
