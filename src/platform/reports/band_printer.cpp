/*
 * Makes a layout ready once, by parsing its expressions and finding where its groups start, and
 * then measures or prints bands row by row. The expressions read a position that is shared with
 * the scope, so the position is moved to the wanted row and level before any of them is evaluated.
 * Measuring and printing lay a band out by the same steps, which is why the height given for a use
 * agrees with what is printed for it.
 */
#include "platform/reports/band_printer.h"

#include "platform/base/files.h"

#include <QDir>
#include <QImageReader>

namespace tavorin {
namespace {

// Lengths are stored to a hundredth, so edges that were drawn together may differ by this much.
constexpr double sameEdge = 0.03;

// Turns whatever goes wrong in `step` into a fault of that band, and of that item of it.
auto blaming(const QString& band, const LayoutItem* item, auto step)
{
    // The item's text is cut to 60 characters to keep the message short. A null item blames the
    // band alone.
    try {
        return step();
    } catch (const Error& error) {
        const QString place = item ? QString{"%1, elemento «%2»"}.arg(band, item->text.left(60)) : band;
        throw LayoutError{QString{"Banda %1: %2"}.arg(place, error.message())};
    }
}

bool growsDownwards(const LayoutItem& item)
{
    return item.grows && !item.rotated;
}

} // namespace

// A blank alert condition is parsed as .f., so an item without one is not marked as an alert.
BandPrinter::ReadyItem::ReadyItem(const LayoutItem& item, const Scope& scope)
    : item{&item}, wording{item, scope}, printWhen{Expression::condition(item.printWhen, scope)},
      alertWhen{Expression::condition(item.alertWhen.trimmed().isEmpty() ? ".f." : item.alertWhen, scope)}
{}

BandPrinter::BandPrinter(const Layout& layout, const ReportData& data)
    : position_{std::make_shared<ReportPosition>(ReportPosition{data.rows})}, folder_{data.folder}
{
    // The report's own names must be in the scope before anything is parsed. Groups are taken from
    // the outermost in, because each one is split by those found before it.
    Scope scope = data.scope;
    addReportNames(scope, position_);
    for (const auto& [name, band] : bandsOf(layout))
        prepare(name, *band, scope);
    for (const LayoutGroup& group : layout.groups)
        blaming(nameOf(group.header), nullptr, [&] { findGroups(group, scope); });
}

void BandPrinter::prepare(const QString& name, const Band& band, const Scope& scope)
{
    ReadyBand ready{name,
                    blaming(name, nullptr, [&] { return Expression::condition(band.printWhen, scope); })};
    for (const LayoutItem& item : band.items)
        blaming(name, &item, [&] { ready.items.emplace_back(item, scope); });
    ready.grows = std::ranges::any_of(band.items, growsDownwards);
    // Bands are looked up by address and ready items point into the layout, so the layout must
    // neither move nor change its items while the printer is in use.
    bands_.emplace(&band, std::move(ready));
}

// A group also ends wherever the one around it does.
void BandPrinter::findGroups(const LayoutGroup& group, const Scope& scope)
{
    const Expression key{group.expression, scope};
    ReportPosition& at = *position_;
    at.level = static_cast<int>(at.groupStarts.size());
    std::vector<int> starts;
    Value previous;
    // Counts in the shared position itself, because the record is taken from there. With keys A,
    // A, B, B and an outer group that starts at rows 0 and 1, the starts are 0, 1 and 2: row 1
    // repeats its key but opens a new outer stretch.
    for (at.row = 0; at.row < std::ssize(at.rows); ++at.row) {
        Value value = key(at.record());
        if (value != previous || at.span(at.level).begin == at.row)
            starts.push_back(at.row);
        previous = std::move(value);
    }
    at.groupStarts.push_back(std::move(starts));
}

double BandPrinter::height(const Use& use)
{
    if (!isPrinted(use))
        return 0;
    const ReadyBand& band = bands_.at(use.band);
    // Only a band with a growing text has to be laid out to be measured; for the others an empty
    // page adds 0.
    Page marks = band.grows ? marksOf(band) : Page{};
    return use.band->height + grow(marks);
}

void BandPrinter::print(const Use& use, QPointF origin, Page& page)
{
    if (!isPrinted(use))
        return;
    Page marks = marksOf(bands_.at(use.band));
    grow(marks);
    // Marks are laid out from the band's own corner and moved to their place on the page last.
    for (Mark& mark : marks) {
        mark.rect.translate(origin);
        page.push_back(std::move(mark));
    }
}

// Also moves the report to that row.
bool BandPrinter::isPrinted(const Use& use)
{
    // Must come before the condition, which may read the row or the level. A band without height
    // is left out with its condition unread.
    position_->row = use.row;
    position_->level = use.level;
    const ReadyBand& band = bands_.at(use.band);
    return use.band->height > 0
           && blaming(band.name, nullptr, [&] { return band.printWhen(position_->record()).flag(); });
}

Page BandPrinter::marksOf(const ReadyBand& band)
{
    // Relies on isPrinted having moved the position to the row.
    const Record row = position_->record();
    Page marks;
    marks.reserve(band.items.size());
    for (const ReadyItem& ready : band.items) {
        blaming(band.name, ready.item, [&] {
            if (!ready.printWhen(row).flag())
                return;
            Mark mark{ready.item, ready.item->rect, ready.wording(row), ready.alertWhen(row).flag()};
            // For a picture the wording gives the path of its file, which is taken out of the mark
            // so that it is not printed as text.
            if (ready.item->kind == LayoutItem::Kind::Picture)
                mark.picture = picture(std::exchange(mark.text, {}).text);
            marks.push_back(std::move(mark));
        });
    }
    return marks;
}

// From the top down, each text that needs more room opens the band at its own foot. Gives the room added.
double BandPrinter::grow(Page& marks)
{
    // These point into `marks`, which must therefore not gain or lose elements until the end.
    std::vector<const Mark*> growing;
    for (const Mark& mark : marks) {
        if (growsDownwards(*mark.item))
            growing.push_back(&mark);
    }
    std::ranges::sort(growing, {}, [](const Mark* mark) { return mark->rect.bottom(); });

    double added = 0;
    for (const Mark* text : growing) {
        // Measured against the rectangle as it is by now, so two texts side by side that need 3
        // and 2 more open the band by 3, not 5.
        const double lack = typesetter_.heightOf(*text) - text->rect.height();
        if (lack <= 0)
            continue;
        const double foot = text->rect.bottom() - sameEdge;
        // A text at 0 to 5 that needs 8 lacks 3: an item at 5 to 10 moves to 8 to 13, and a box at
        // 0 to 12 stretches to 15. The text itself takes the second branch and grows too. A
        // picture beside it keeps its size.
        for (Mark& mark : marks) {
            if (mark.rect.top() >= foot && &mark != text)
                mark.rect.translate(0, lack);
            else if (mark.rect.bottom() >= foot && mark.item->kind != LayoutItem::Kind::Picture)
                mark.rect.adjust(0, 0, 0, lack);
        }
        added += lack;
    }
    return added;
}

QImage BandPrinter::picture(const QString& path)
{
    const auto known = pictures_.constFind(path);
    // An image that could not be read is kept as well, so its file is tried only once.
    return known != pictures_.cend() ? *known : *pictures_.insert(path, pictureIn(folder_, path));
}

QImage pictureIn(const QString& folder, const QString& path)
{
    const QDir root{folder};
    // Brings the path into a form relative to the folder: "logos\a.png" becomes "logos/a.png",
    // while "..\a.png" keeps its ".." and is turned down below.
    const QString within = root.relativeFilePath(root.filePath(QString{path}.replace(u'\\', u'/').trimmed()));
    if (path.isEmpty() || within.split(u'/').contains(u".."))
        return {};
    QImageReader reader{files::resolve(folder, within)};
    // The file's content decides the format, so a wrong extension does not matter.
    reader.setDecideFormatFromContent(true);
    return reader.read();
}

} // namespace tavorin
