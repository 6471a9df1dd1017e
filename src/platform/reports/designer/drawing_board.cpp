/*
 * Lays the bands of a design out in pixels below each other, tells what lies at a point, and
 * paints the whole. The constructor works out areas_ from the heights, widths and scale, and
 * everything else measures from those. Items are held in millimetres from the corner of their
 * band; rectOf() turns them into pixels and inBand() turns a point back. The areas are not worked
 * out again, so a board fits the design as it was when the board was made.
 */
#include "platform/reports/designer/drawing_board.h"

#include "platform/forms/look.h"
#include "platform/reports/designer/samples.h"
#include "platform/reports/painting.h"

#include <QPainter>
#include <QPainterPath>

namespace tavorin {

namespace {

constexpr int rulerHeight = 20;
constexpr int barHeight = 22;
constexpr double reach = 4; // how near the pointer must come to what it takes
constexpr int gridStep = 5;
constexpr QColor choiceColour{0x1a, 0x73, 0xe8};
constexpr QColor gridColour{0xee, 0xf2, 0xf2};
constexpr QColor outlineColour{0xb7, 0xc2, 0xc3};

// The margin gives a line of no width or height an area, without which contains() and intersects()
// would never find it.
QRectF widened(const QRectF& rect, double by)
{
    return rect.normalized().adjusted(-by, -by, by, by);
}

QColor veiled(QColor colour, int alpha)
{
    colour.setAlpha(alpha);
    return colour;
}

QFont smallFont(const QPainter& painter, int pixels, bool bold = false)
{
    QFont font = painter.font();
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// A growing text shows only the lines that its own height holds. This says that more may follow.
void paintGrowthSign(QPainter& painter, QPointF corner)
{
    QPainterPath arrow;
    arrow.addPolygon(QPolygonF{{{-9, -5}, {-1, -5}, {-5, 0}}}.translated(corner));
    painter.fillPath(arrow, colours::faint);
}

} // namespace

DrawingBoard::DrawingBoard(const Design& design, double pixelsPerMillimetre)
    : design_{design}, scale_{pixelsPerMillimetre}
{
    // The bar of a band lies above its area. At 4 pixels per millimetre a first band 30 high has
    // its bar from 20 to 42 and its area from 42 to 162, and the next area starts at 184.
    double top = rulerHeight;
    for (int band = 0; band < design.bandCount(); ++band) {
        areas_.emplace_back(margin, top + barHeight, design.widthOf(band) * scale_,
                            design.band(band).height * scale_);
        // Rounded up so that the next bar begins on a whole pixel.
        top = std::ceil(areas_.back().bottom());
    }
}

QSize DrawingBoard::size() const
{
    return (QSizeF{areas_.back().right(), areas_.back().bottom()} + QSizeF{margin, 3 * margin}).toSize();
}

QRectF DrawingBoard::barOf(int band) const
{
    // As wide as band 0, whatever the width of the band's own area.
    return {margin, areas_[band].top() - barHeight, areas_.front().width(), barHeight};
}

QRectF DrawingBoard::areaOf(int band) const
{
    return areas_[band];
}

QRectF DrawingBoard::rectOf(ItemPlace place) const
{
    // A line may be drawn backwards, with a negative width or height; callers get a rectangle of
    // positive size.
    const QRectF rect = design_.item(place).rect.normalized();
    return {areas_[place.band].topLeft() + rect.topLeft() * scale_, rect.size() * scale_};
}

QPointF DrawingBoard::inBand(int band, QPointF point) const
{
    // The reverse of the reckoning in rectOf(). A point on the bar gives a negative height, as
    // nothing is clipped to the band.
    return (point - areas_[band].topLeft()) / scale_;
}

int DrawingBoard::bandAt(QPointF point) const
{
    // Above the first area the answer is band 0, and below the last it is the last band. A bar
    // counts with the band beneath it.
    int band = 0;
    while (band + 1 < std::ssize(areas_) && point.y() > areas_[band].bottom())
        ++band;
    return band;
}

std::optional<int> DrawingBoard::bandFootAt(QPointF point) const
{
    // The strip is the 8 pixels below the foot, over the top of the next bar. Bars are 22 high, so
    // two strips cannot overlap, even around a band of no height.
    for (int band = 0; band < std::ssize(areas_); ++band)
        if (const double below = point.y() - areas_[band].bottom(); below > 0 && below <= 2 * reach)
            return band;
    return std::nullopt;
}

// The smallest wins, so that a text can be taken through the box that lies over it.
std::optional<ItemPlace> DrawingBoard::itemAt(QPointF point) const
{
    std::optional<ItemPlace> found;
    double smallest = 0;
    for (const ItemPlace place : design_.places()) {
        // A line counts as having no area, so it wins over a box around it, and can be taken from
        // 2 pixels away.
        const bool isLine = design_.item(place).kind == LayoutItem::Kind::Line;
        const QRectF rect = widened(rectOf(place), isLine ? reach / 2 : 0);
        const double area = isLine ? 0 : rect.width() * rect.height();
        // Among equals the later one wins, which is also the one painted on top.
        if (rect.contains(point) && (!found || area <= smallest)) {
            found = place;
            smallest = area;
        }
    }
    return found;
}

std::set<ItemPlace> DrawingBoard::itemsIn(const QRectF& rect) const
{
    // Touching is enough; an item need not lie wholly inside. The half pixel lets lines be caught,
    // and lets a rectangle of no size catch something.
    std::set<ItemPlace> found;
    for (const ItemPlace place : design_.places())
        if (widened(rect, 0.5).intersects(widened(rectOf(place), 0.5)))
            found.insert(place);
    return found;
}

// A level or upright line has a handle only at each end.
std::vector<DrawingBoard::Handle> DrawingBoard::handles() const
{
    std::vector<Handle> all;
    for (const ItemPlace place : design_.chosen) {
        const QRectF rect = rectOf(place);
        using Stop = std::pair<Qt::Edges, double>;
        // Three stops across and three down make nine points; the centre has no edge and is
        // dropped, leaving eight. A level line fails the test for top and bottom, which leaves its
        // two ends. An item with neither width nor height keeps its left and right handles, both
        // at one point, so it can still be pulled open.
        for (const auto& [across, x] : {Stop{Qt::LeftEdge, rect.left()}, Stop{{}, rect.center().x()},
                                        Stop{Qt::RightEdge, rect.right()}})
            for (const auto& [down, y] : {Stop{Qt::TopEdge, rect.top()}, Stop{{}, rect.center().y()},
                                          Stop{Qt::BottomEdge, rect.bottom()}})
                if ((across || down) && (!down || rect.height() > 0)
                    && (!across || rect.width() > 0 || rect.isNull()))
                    all.push_back({place, across | down, {x, y}});
    }
    return all;
}

std::optional<DrawingBoard::Handle> DrawingBoard::handleAt(QPointF point) const
{
    std::optional<Handle> found;
    // Does not stop at the first match: where handles crowd together on a small item, the last one
    // is taken.
    for (const Handle& handle : handles())
        if (widened({handle.centre, handle.centre}, reach).contains(point))
            found = handle;
    return found;
}

void DrawingBoard::paint(QPainter& painter, Samples& samples) const
{
    paintRuler(painter);
    for (int band = 0; band < std::ssize(areas_); ++band) {
        paintBar(painter, band);
        paintGrid(painter, band);
    }
    // Items come after all the bars and grids, so that one reaching past its band is not covered
    // by the next. The marks of the choice lie over everything.
    for (const ItemPlace place : design_.places())
        paintItem(painter, place, samples);
    paintChoice(painter);
}

// In centimetres from the left margin.
void DrawingBoard::paintRuler(QPainter& painter) const
{
    painter.setFont(smallFont(painter, 10));
    painter.setPen(colours::ink.lighter(300));
    // A short tick each 5 mm and a longer one with a number each 10, so 50 mm is marked 5.
    for (int millimetres = 0; millimetres <= design_.widthOf(0); millimetres += gridStep) {
        const double x = margin + millimetres * scale_;
        const bool whole = millimetres % 10 == 0;
        painter.drawLine(QLineF{x, rulerHeight - (whole ? 5.0 : 3.0), x, rulerHeight - 1});
        if (whole)
            painter.drawText(QRectF{x - 15, 2, 30, 12}, Qt::AlignCenter, QString::number(millimetres / 10));
    }
}

void DrawingBoard::paintBar(QPainter& painter, int band) const
{
    const bool current = band == design_.currentBand;
    const QRectF bar = barOf(band).adjusted(0, 1, 0, 0);
    painter.fillRect(bar, current ? colours::accent : QColor{0xc9, 0xda, 0xda});
    painter.setPen(current ? QColor{Qt::white} : colours::accent);

    const int group = design_.groupOf(band);
    // The header and footer of a group also show its expression, cut to 50 characters.
    const QString key = group < 0 ? "" : design_.layout.groups[group].expression;
    const QRectF text = bar.adjusted(8, 0, -8, 0);
    painter.setFont(smallFont(painter, 12, true));
    painter.drawText(text, Qt::AlignVCenter,
                     bandsOf(design_.layout)[band].name + (key.isEmpty() ? "" : ":  " + key.left(50)));

    const double height = design_.band(band).height;
    painter.setFont(smallFont(painter, 11));
    painter.drawText(text, Qt::AlignVCenter | Qt::AlignRight,
                     height > 0 ? QString{"%1 mm"}.arg(height, 0, 'f', 1) : "no se imprime");
}

void DrawingBoard::paintGrid(QPainter& painter, int band) const
{
    const QRectF area = areas_[band];
    painter.fillRect(area, Qt::white);
    painter.setPen(gridColour);
    // Without the test of the height, a band of no height would get stray marks on the bars. The
    // loop for the level lines ends by itself there.
    for (double x = area.left() + gridStep * scale_; x < area.right() && area.height() > 0;
         x += gridStep * scale_)
        painter.drawLine(QLineF{x, area.top(), x, area.bottom() - 1});
    for (double y = area.top() + gridStep * scale_; y < area.bottom(); y += gridStep * scale_)
        painter.drawLine(QLineF{area.left(), y, area.right() - 1, y});
}

// An item that comes to nothing for the first row shows its own text, faintly, so that it can be found.
void DrawingBoard::paintItem(QPainter& painter, ItemPlace place, Samples& samples) const
{
    // A copy, because the colour and slant may be changed for display. The mark below points to
    // it, so it must last until paintPage() returns.
    LayoutItem item = design_.item(place);
    Samples::Sample sample = samples.of(item);
    if (sample.text.text.trimmed().isEmpty() && sample.picture.isNull()) {
        sample.text = {item.text};
        item.style.color = sample.fault.isEmpty() ? colours::faint : colours::red;
        item.style.italic = true;
    }
    // The shift to the band's corner is for paintPage() alone; rectOf() below already counts from
    // the corner of the board.
    painter.save();
    painter.translate(areas_[place.band].topLeft());
    paintPage(painter, {Mark{&item, item.rect, sample.text, false, sample.picture}}, scale_);
    painter.restore();

    const QRectF rect = rectOf(place);
    if (!sample.fault.isEmpty())
        painter.fillRect(widened(rect, 1), veiled(colours::red, 40));
    // An item without a stroke would have no visible edge, so it gets a dotted one. A fault gets a
    // red one, whether there is a stroke or not.
    if (!sample.fault.isEmpty() || !item.stroke.isValid()) {
        painter.setPen(QPen{sample.fault.isEmpty() ? outlineColour : colours::red, 1, Qt::DotLine});
        painter.drawRect(rect);
    }
    if (item.grows)
        paintGrowthSign(painter, rect.bottomRight());
}

void DrawingBoard::paintChoice(QPainter& painter) const
{
    painter.setPen(choiceColour);
    // The cross shows where a new item will go. It is left out while items are chosen and in a
    // band of no height.
    if (design_.chosen.empty() && areas_[design_.currentBand].height() > 0) {
        const QPointF spot = areas_[design_.currentBand].topLeft() + design_.spot * scale_;
        painter.drawLine(spot - QPointF{reach, 0}, spot + QPointF{reach, 0});
        painter.drawLine(spot - QPointF{0, reach}, spot + QPointF{0, reach});
    }
    painter.setBrush(veiled(choiceColour, 20));
    for (const ItemPlace place : design_.chosen)
        painter.drawRect(rectOf(place));
    // Handles are drawn last, as white squares of 5 pixels, smaller than the 8 in which handleAt()
    // takes them.
    painter.setBrush(Qt::white);
    for (const Handle& handle : handles())
        painter.drawRect(widened({handle.centre, handle.centre}, 2.5));
}

} // namespace tavorin
