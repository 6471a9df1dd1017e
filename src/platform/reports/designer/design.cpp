/*
 * Changes a layout through numbered bands and through places, each a band's number and an index in
 * its list of items. The choice is a set of such places, so it holds only while those lists keep
 * their order; what reorders them takes the chosen items out and records their new places when
 * they are put back. Adding, stretching and aligning end by fitting the chosen items to their
 * bands, which may make a band taller but not wider. The spot remembers where the next items will
 * be added.
 */
#include "platform/reports/designer/design.h"

namespace tavorin {

namespace {

// Also the number of the first group's header, as the groups' headers follow these bands.
constexpr int bandsAboveGroups = 2;
constexpr double groupBandHeight = 6;
// An item with no more room than this at its right counts as reaching the edge; see setPage.
constexpr double touching = 0.1;

// Unlike QRectF::united, this counts a line, which has no area.
QRectF around(const QRectF& a, const QRectF& b)
{
    return {QPointF{std::min(a.left(), b.left()), std::min(a.top(), b.top())},
            QPointF{std::max(a.right(), b.right()), std::max(a.bottom(), b.bottom())}};
}

// As much of a shift as keeps a stretch within its room. One that already sticks out goes no further.
double allowed(double shift, double from, double to, double room)
{
    // A stretch from 5 to 45 in a room of 50 can go 5 either way, so a shift of 8 gives 5 and one
    // of -9 gives -5.
    return std::clamp(shift, std::min(-from, 0.0), std::max(room - to, 0.0));
}

QPointF shiftToAlign(const QRectF& rect, const QRectF& frame, Alignment alignment)
{
    switch (alignment) {
    case Alignment::Left: return {frame.left() - rect.left(), 0};
    case Alignment::Centre: return {frame.center().x() - rect.center().x(), 0};
    case Alignment::Right: return {frame.right() - rect.right(), 0};
    case Alignment::Top: return {0, frame.top() - rect.top()};
    case Alignment::Middle: return {0, frame.center().y() - rect.center().y()};
    case Alignment::Bottom: return {0, frame.bottom() - rect.bottom()};
    }
    return {};
}

// The least room that any item leaves at its right; negative when one sticks out.
double roomAtRight(const Design& design)
{
    double room = design.widthOf(0);
    for (const ItemPlace place : design.places())
        room = std::min(room, design.widthOf(place.band) - design.item(place).rect.normalized().right());
    return room;
}

std::vector<LayoutItem> takeChosen(Design& design, int band)
{
    std::vector<LayoutItem> taken;
    std::vector<LayoutItem> left;
    // Erasing a place tells whether it was chosen and forgets it at the same time, so the choice
    // keeps no stale place in this band. Both lists keep their order.
    for (int index = 0; LayoutItem & item : design.band(band).items)
        (design.chosen.erase({band, index++}) ? taken : left).push_back(std::move(item));
    design.band(band).items = std::move(left);
    return taken;
}

void putChosen(Design& design, int band, const std::vector<LayoutItem>& items, bool onTop = true)
{
    auto& all = design.band(band).items;
    // Later items lie on top. Putting items first moves the indices of the rest, so the band must
    // have no chosen places left when this is called.
    const int first = onTop ? static_cast<int>(all.size()) : 0;
    all.insert(all.begin() + first, items.begin(), items.end());
    for (int index = 0; index < std::ssize(items); ++index)
        design.chosen.insert({band, first + index});
}

} // namespace

int Design::bandCount() const
{
    return static_cast<int>(bandsOf(layout).size());
}

// The reference leads into the layout, and adding or removing a group may leave it dangling.
Band& Design::band(int number)
{
    return *bandsOf(layout).at(number).band;
}

const Band& Design::band(int number) const
{
    return *bandsOf(layout).at(number).band;
}

double Design::widthOf(int number) const
{
    // At least 1, so that setPage can divide by it. The detail is as wide as one column, the other
    // bands as the whole body.
    return std::max(1.0,
                    &band(number) == &layout.detail ? layout.page.columnWidth() : layout.page.body().width());
}

std::vector<ItemPlace> Design::places() const
{
    std::vector<ItemPlace> all;
    for (int number = 0; const auto& named : bandsOf(layout)) {
        for (int index = 0; index < std::ssize(named.band->items); ++index)
            all.push_back({number, index});
        ++number;
    }
    return all;
}

bool Design::chosenInOneBand() const
{
    // The set is sorted by band, so if its first and last places share one, those between do too.
    return !chosen.empty() && chosen.begin()->band == chosen.rbegin()->band;
}

QRectF Design::chosenBounds() const
{
    // Starts from a real item, because an empty rectangle would draw the page corner into the
    // bounds. Something must be chosen.
    QRectF bounds = item(*chosen.begin()).rect.normalized();
    for (const ItemPlace place : chosen)
        bounds = around(bounds, item(place).rect.normalized());
    return bounds;
}

void Design::choose(ItemPlace place)
{
    // chooseBand clears the choice, so the place is set after it.
    chooseBand(place.band, item(place).rect.topRight());
    chosen = {place};
}

void Design::chooseBand(int number, QPointF at)
{
    chosen.clear();
    currentBand = number;
    spot = at;
}

void Design::add(std::vector<LayoutItem> items)
{
    chosen.clear();
    if (items.empty())
        return;
    putChosen(*this, currentBand, items);
    const QRectF bounds = chosenBounds();
    // The items move as one block, held back to fit: 40 wide at spot 80 in a band of 100, they
    // start at 60. When the block is larger than the band, it starts at 0.
    const QPointF corner{std::max(0.0, std::min(spot.x(), widthOf(currentBand) - bounds.width())),
                         std::max(0.0, std::min(spot.y(), band(currentBand).height - bounds.height()))};
    for (const ItemPlace place : chosen)
        item(place).rect.translate(corner - bounds.topLeft());
    // Shrinks what is too wide and makes the band taller where the block still ends below it.
    fitChosen();
    spot = chosenBounds().topRight();
}

void Design::removeChosen()
{
    for (int number = 0; number < bandCount(); ++number)
        takeChosen(*this, number);
}

void Design::moveChosen(QPointF by)
{
    // The shift is cut down for each item before any moves, so that they keep their distances:
    // asked for 10, with one item only 4 from the edge, they all move 4. Each cut only brings the
    // shift nearer to 0, so earlier limits still hold.
    for (const ItemPlace place : chosen) {
        const QRectF rect = item(place).rect.normalized();
        by = {allowed(by.x(), rect.left(), rect.right(), widthOf(place.band)),
              allowed(by.y(), rect.top(), rect.bottom(), band(place.band).height)};
    }
    for (const ItemPlace place : chosen)
        item(place).rect.translate(by);
}

void Design::moveChosenToBand(int number)
{
    // Takes items from one band only, so the choice must not be empty or span several. The caller
    // sets the spot where they are put down.
    std::vector<LayoutItem> items = takeChosen(*this, chosen.begin()->band);
    currentBand = number;
    add(std::move(items));
}

void Design::stretchChosen(const QMarginsF& by)
{
    for (const ItemPlace place : chosen) {
        QRectF& rect = item(place).rect;
        // A line may have no height or width, while other items keep at least 1.
        const double least = item(place).kind == LayoutItem::Kind::Line ? 0 : 1;
        // A margin of 0 skips its edge altogether, so an item that sticks out is not pulled in
        // here by a stretch of another edge.
        if (by.left() != 0)
            rect.setLeft(std::max(0.0, std::min(rect.left() - by.left(), rect.right() - least)));
        if (by.top() != 0)
            rect.setTop(std::max(0.0, std::min(rect.top() - by.top(), rect.bottom() - least)));
        if (by.right() != 0)
            rect.setRight(
                std::max(rect.left() + least, std::min(rect.right() + by.right(), widthOf(place.band))));
        // No upper limit, because fitChosen opens the band as far as needed.
        if (by.bottom() != 0)
            rect.setBottom(std::max(rect.top() + least, rect.bottom() + by.bottom()));
    }
    fitChosen();
}

void Design::alignChosen(Alignment alignment)
{
    const int first = chosen.begin()->band;
    // Several items are aligned within their common bounds, a single one within its band.
    // Something must be chosen.
    const QRectF frame =
        chosen.size() > 1 ? chosenBounds() : QRectF{0, 0, widthOf(first), band(first).height};
    for (const ItemPlace place : chosen)
        item(place).rect.translate(shiftToAlign(item(place).rect.normalized(), frame, alignment));
    fitChosen();
}

void Design::restackChosen(bool toFront)
{
    for (int number = 0; number < bandCount(); ++number)
        putChosen(*this, number, takeChosen(*this, number), toFront);
}

// A band cannot widen, but it can grow downwards.
void Design::fitChosen()
{
    for (const ItemPlace place : chosen) {
        QRectF& rect = item(place).rect;
        // The width comes first, since how far left the item must start depends on it; the top
        // comes before the height, which follows from the bottom.
        rect.setWidth(std::min(rect.width(), widthOf(place.band)));
        rect.moveLeft(std::max(0.0, std::min(rect.left(), widthOf(place.band) - rect.width())));
        rect.moveTop(std::max(0.0, rect.top()));
        band(place.band).height = std::max(band(place.band).height, rect.bottom());
    }
}

void Design::setPage(const PageSetup& page)
{
    // The old page is needed to compare widths after the new one is set.
    const Design before = *this;
    layout.page = page;
    // Items that did not reach the right edge and still fit keep their sizes. Otherwise they are
    // scaled across: from a width of 200 to 100, an item at 50 and 40 wide comes to 25 and 20
    // wide. Heights do not change.
    if (roomAtRight(before) > touching && roomAtRight(*this) >= 0)
        return;
    for (const ItemPlace place : places()) {
        const double scale = widthOf(place.band) / before.widthOf(place.band);
        QRectF& rect = item(place).rect;
        rect = {rect.x() * scale, rect.y(), rect.width() * scale, rect.height()};
    }
}

void Design::setHeight(int number, double height)
{
    // A band cannot close over its items: asked for 5 with an item that ends at 8, it gets 8.
    for (const LayoutItem& each : band(number).items)
        height = std::max(height, each.rect.normalized().bottom());
    band(number).height = std::max(height, 0.0);
}

int Design::groupOf(int number) const
{
    // Compared by address, since two bands may have equal contents. A band outside the groups
    // gives -1.
    const Band* sought = &band(number);
    for (int group = 0; group < std::ssize(layout.groups); ++group)
        if (sought == &layout.groups[group].header || sought == &layout.groups[group].footer)
            return group;
    return -1;
}

void Design::addGroup()
{
    // The number that the new header is about to have: with one group already there, 2 + 1 = 3.
    chooseBand(bandsAboveGroups + static_cast<int>(layout.groups.size()));
    layout.groups.push_back({.header = {groupBandHeight}, .footer = {groupBandHeight}});
}

void Design::removeGroup()
{
    // The current band must be a group's header or footer, or there is no group to erase.
    const int group = groupOf(currentBand);
    layout.groups.erase(layout.groups.begin() + group);
    // Also clears the choice, whose band numbers no longer hold. The band that moved up into the
    // header's place becomes current.
    chooseBand(bandsAboveGroups + group);
}

LayoutItem newItem(LayoutItem::Kind kind, const QString& text)
{
    switch (kind) {
    // A line is a rectangle without height, and like a box it takes no text.
    case LayoutItem::Kind::Line: return {.kind = kind, .rect = {0, 0, 40, 0}, .stroke = Qt::black};
    case LayoutItem::Kind::Box: return {.kind = kind, .rect = {0, 0, 40, 10}, .stroke = Qt::black};
    case LayoutItem::Kind::Picture: return {.kind = kind, .rect = {0, 0, 20, 20}, .text = text};
    default: return {.kind = kind, .rect = {0, 0, 40, 5}, .text = text};
    }
}

} // namespace tavorin
