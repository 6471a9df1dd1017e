/*
 * Lays out a report in two passes. stepsOf turns the rows into a flat list of measured bands,
 * Paginator walks it to give them pages and origins, and compose then prints the placed bands, by
 * which time the page count is known. Both passes share the ReportPosition inside the BandPrinter,
 * so its row and page must be set before anything that reads them. groupsStartingTwice and
 * layoutScope use the same positions and names without laying out pages.
 */
#include "platform/reports/report.h"

#include "platform/reports/band_printer.h"

#include <set>
#include <span>

namespace tavorin {
namespace {

// In millimetres. Sums of fractional heights may pass the bottom by a hair, and a band that just
// fits should not move to a new page for that.
constexpr double roundingSlack = 0.05;

// The bands that flow between the page header and the page footer, in the order of printing.
struct Step {
    enum class Kind { Header, Detail, Footer };

    Kind kind;
    BandPrinter::Use use;
    double height;
};

using Steps = std::span<const Step>;

// Headers open from the outermost level inwards and footers close the other way. Rows A, A, B
// under one group give header, detail, detail, footer, header, detail, footer, summary. Without
// rows the summary is the sole step.
std::vector<Step> stepsOf(const Layout& layout, BandPrinter& bands)
{
    ReportPosition& position = bands.position();
    const auto rows = static_cast<int>(position.rows.size());
    const auto levels = static_cast<int>(layout.groups.size());
    std::vector<Step> steps;
    const auto add = [&](Step::Kind kind, BandPrinter::Use use) {
        steps.push_back({kind, use, bands.height(use)});
    };
    for (int row = 0; row < rows; ++row) {
        // span() answers for the current row, so this has to be set before the levels are tested.
        position.row = row;
        for (int level = 1; level <= levels; ++level) {
            if (position.span(level).begin == row)
                add(Step::Kind::Header, {&layout.groups[level - 1].header, row, level});
        }
        add(Step::Kind::Detail, {&layout.detail, row, levels});
        for (int level = levels; level >= 1; --level) {
            if (position.span(level).end == row + 1)
                add(Step::Kind::Footer, {&layout.groups[level - 1].footer, row, level});
        }
    }
    add(Step::Kind::Footer, {&layout.summary, std::max(rows - 1, 0)});
    return steps;
}

// Decides where each band falls. Nothing is printed until all are placed, since any of them may
// show the number of pages.
class Paginator {
public:
    struct Placed {
        BandPrinter::Use use;
        QPointF origin;
    };

    Paginator(const Layout& layout, BandPrinter& bands)
        : layout_{layout}, bands_{bands}, body_{layout.page.body()}
    {}

    std::vector<std::vector<Placed>> paginate()
    {
        const std::vector<Step> steps = stepsOf(layout_, bands_);
        startPage(0);
        // The steps get the rest of the list, not just their own entry, because headers and
        // details look ahead to decide on a page break.
        for (Steps rest = steps; !rest.empty(); rest = rest.subspan(1)) {
            switch (rest.front().kind) {
            case Step::Kind::Header: openGroup(rest); break;
            case Step::Kind::Detail: placeDetail(rest); break;
            case Step::Kind::Footer: closeGroup(rest.front()); break;
            }
        }
        endPage();
        return std::move(pages_);
    }

private:
    struct OpenGroup {
        Step header;
        double reach; // it takes the page at least down to here
    };

    const LayoutGroup& groupOf(const Step& step) const { return layout_.groups[step.use.level - 1]; }
    // An empty band fits even when y_ is already past the bottom, as a group's minimum height can
    // leave it, so it neither turns the page nor raises an error.
    bool fits(double height) const { return height == 0 || y_ + height <= bottom_ + roundingSlack; }

    void openGroup(Steps rest)
    {
        const Step& header = rest.front();
        endLine();
        // On a page that holds just headers, turning would gain nothing and leave a page without
        // rows.
        if (hasRows_ && wantsNewPage(rest))
            turnPage(header.use.row);
        makeRoom(header);
        // Added after the possible page turns above, or startPage would repeat this header and it
        // would then be placed a second time. The minimum height counts from the top of the
        // header.
        open_.push_back({header, y_ + groupOf(header).minHeight});
        place(header.use, header.height);
    }

    // The headers that open together are judged together, and never stay behind without a row.
    bool wantsNewPage(Steps rest) const
    {
        // Sums the headers already passed, so that an inner group is judged from where it would
        // really begin. The loop ends because stepsOf puts a detail after the headers of a row.
        double headers = 0;
        for (; rest.front().kind == Step::Kind::Header; rest = rest.subspan(1)) {
            const LayoutGroup& group = groupOf(rest.front());
            if (group.newPage || (group.keepTogether && !fits(headers + groupHeight(rest))))
                return true;
            headers += rest.front().height;
        }
        // With 20 mm left, headers of 8 and 6 and a row of 7 need 21, so they move to the next
        // page together.
        return !fits(headers + heightWithFooters(rest));
    }

    // Measures from a header to the footer of the same level. Details side by side count once a
    // line, by the first of them: a header of 8, three details of 5 in two columns and a footer of
    // 4 make 8 + 5 + 5 + 4 = 22.
    double groupHeight(Steps rest) const
    {
        double height = 0;
        int column = 0;
        for (const Step& step : rest) {
            const bool detail = step.kind == Step::Kind::Detail;
            if (!detail || column == 0)
                height += step.height;
            column = detail ? (column + 1) % layout_.page.columns : 0;
            if (step.kind == Step::Kind::Footer && step.use.level == rest.front().use.level)
                break;
        }
        return height;
    }

    // The last row goes with the totals and signatures that follow it, so that they never stand alone.
    double heightWithFooters(Steps rest) const
    {
        double height = rest.front().height;
        for (std::size_t i = 1; i < rest.size() && rest[i].kind == Step::Kind::Footer; ++i)
            height += rest[i].height;
        // Footers that would fill half the page or more are not waited for. With 200 between top
        // and bottom, a row of 5 with footers of 10 and 30 asks for 45, but with a footer of 120
        // just for its own 5.
        return height < (bottom_ - top_) / 2 ? height : rest.front().height;
    }

    void placeDetail(Steps rest)
    {
        const Step& detail = rest.front();
        if (detail.height > 0) {
            // Asked at the start of a line, before neighbours have been placed in it.
            if (hasRows_ && column_ == 0 && !fits(heightWithFooters(rest)))
                turnPage(detail.use.row);
            makeRoom(detail);
            // Worked out after makeRoom, which may have turned the page and gone back to column 0.
            // With columns of 60 and a gap of 5, column 2 starts at 130.
            const double left = column_ * (layout_.page.columnWidth() + layout_.page.columnGap);
            pages_.back().push_back({detail.use, {body_.left() + left, y_}});
            lineHeight_ = std::max(lineHeight_, detail.height);
            if (++column_ == layout_.page.columns)
                endLine();
            hasRows_ = true;
        }
        // A detail of no height takes no place, yet the page footer still counts it as the last
        // row.
        lastRow_ = detail.use.row;
    }

    // The summary closes the report as a footer closes its group.
    void closeGroup(const Step& footer)
    {
        endLine();
        makeRoom(footer);
        place(footer.use, footer.height);
        // Taken before the minimum height is applied, so blank space alone does not count as
        // content.
        hasRows_ = y_ > top_;
        if (!open_.empty()) {
            // A group that began at 40 with a minimum height of 50 and ends at 70 is carried on to
            // 90. The summary comes when no group is open.
            y_ = std::max(y_, open_.back().reach);
            open_.pop_back();
        }
    }

    void endLine()
    {
        // y_ stays at the top of a line until here, then moves by its tallest detail. A second
        // call adds nothing.
        y_ += std::exchange(lineHeight_, 0);
        column_ = 0;
    }

    void makeRoom(const Step& step)
    {
        if (!fits(step.height))
            turnPage(step.use.row);
        // If the band does not fit even after a turn, this throws, so pages are not turned
        // forever.
        requireRoom(*step.use.band, step.height);
    }

    void requireRoom(const Band& band, double height) const
    {
        if (!fits(height)) {
            throw LayoutError{
                QString{"La banda %1 es demasiado grande y no cabe en la página."}.arg(bands_.nameOf(band))};
        }
    }

    void place(const BandPrinter::Use& use, double height)
    {
        requireRoom(*use.band, height);
        // Bands of no height are not recorded, and so are not printed.
        if (height > 0)
            pages_.back().push_back({use, {body_.left(), y_}});
        y_ += height;
    }

    void place(const BandPrinter::Use& use) { place(use, bands_.height(use)); }

    void turnPage(int nextRow)
    {
        endLine();
        endPage();
        startPage(nextRow);
    }

    // The footer's room is taken off first, so everything placed afterwards stops above it. Its
    // height is measured with the row the page starts on, as the last one is not known yet, and is
    // at least the height the layout gives it.
    void startPage(int row)
    {
        pages_.emplace_back();
        bands_.position().page = static_cast<int>(pages_.size());
        y_ = body_.top();
        bottom_ = body_.bottom();
        const double footer = std::max(layout_.pageFooter.height, bands_.height({&layout_.pageFooter, row}));
        requireRoom(layout_.pageFooter, footer);
        bottom_ -= footer;

        if (pages_.size() == 1)
            place({&layout_.title, row});
        place({&layout_.pageHeader, row});
        top_ = y_;
        for (OpenGroup& group : open_) {
            // A minimum height applies to the page the group began on; once it has run over, there
            // is nothing left to fill.
            group.reach = 0;
            if (groupOf(group.header).repeatHeader)
                place(group.header.use);
        }
        hasRows_ = false;
    }

    void endPage() { pages_.back().push_back({{&layout_.pageFooter, lastRow_}, {body_.left(), bottom_}}); }

    const Layout& layout_;
    BandPrinter& bands_;
    const QRectF body_;
    std::vector<std::vector<Placed>> pages_;
    std::vector<OpenGroup> open_;
    double y_ = 0;
    double top_ = 0; // under the page header
    double bottom_ = 0;
    double lineHeight_ = 0;
    int column_ = 0;
    int lastRow_ = 0;
    bool hasRows_ = false; // the page holds more than headers
};

} // namespace

Document compose(const Layout& layout, const ReportData& data, const QString& name)
{
    // The document gets its own copy of the layout, and the bands placed below point into that
    // copy, not into the caller's.
    Document document{name, std::make_shared<const Layout>(layout)};
    BandPrinter bands{*document.layout, data};
    const auto pages = Paginator{*document.layout, bands}.paginate();
    bands.position().pages = static_cast<int>(pages.size());
    for (const auto& placements : pages) {
        Page& page = document.pages.emplace_back();
        bands.position().page = static_cast<int>(document.pages.size());
        for (const auto& [use, origin] : placements)
            bands.print(use, origin, page);
    }
    return document;
}

QStringList groupsStartingTwice(const Layout& layout, const ReportData& data)
{
    BandPrinter bands{layout, data};
    ReportPosition& at = bands.position();
    Scope scope = data.scope;
    addReportNames(scope, bands.sharedPosition());
    QStringList twice;
    for (int level = 1; level <= std::ssize(layout.groups); ++level) {
        const Expression key{layout.groups[level - 1].expression, scope};
        std::set<std::pair<int, QString>> started; // within the run around it
        for (const int start : at.groupStarts[level - 1]) {
            // Both span() and record() read this row.
            at.row = start;
            const int around = level > 1 ? at.span(level - 1).begin : 0;
            const QString value = key(at.record()).text();
            // For rows A, A, B, A the runs start at 0, 2 and 3, and the A at 3 is reported. The
            // same value inside another outer run has a different start beside it and passes. A
            // value with three runs is listed twice.
            if (!started.emplace(around, value).second)
                twice << QString{"Grupo %1: %2"}.arg(level).arg(value);
        }
    }
    return twice;
}

Scope layoutScope(const ReportData& data)
{
    Scope scope = data.scope;
    // This position has rows but no group starts, so totals and row numbers read through it cover
    // the whole report.
    addReportNames(scope, std::make_shared<ReportPosition>(ReportPosition{data.rows}));
    return scope;
}

} // namespace tavorin
