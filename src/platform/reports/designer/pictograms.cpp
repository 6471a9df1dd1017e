/*
 * Draws the designer's small icons with strokes and filled bars in the accent colour. Each
 * function gives drawn() a lambda that works in a square of 16 units, whatever the size in pixels.
 */
#include "platform/reports/designer/pictograms.h"

#include "platform/forms/look.h"

#include <QPainter>
#include <QPainterPath>

namespace tavorin {

namespace {

constexpr int side = 16;
constexpr int sharpness = 4;

QIcon drawn(const std::function<void(QPainter&)>& draw)
{
    // 16 units at 4 pixels each make 64 pixels a side, and the scale below hides this from the
    // drawing code.
    QPixmap picture{side * sharpness, side * sharpness};
    picture.fill(Qt::transparent);
    QPainter painter{&picture};
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(sharpness, sharpness);
    painter.setPen(QPen{colours::accent, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin});
    draw(painter);
    // The painter must let go of the pixmap before it is made into an icon.
    painter.end();
    return picture;
}

} // namespace

QIcon pictogram(LayoutItem::Kind kind)
{
    return drawn([kind](QPainter& painter) {
        const QRectF frame{1.5, 3, 13, 10};
        switch (kind) {
        case LayoutItem::Kind::Label: return painter.drawLines(QList<QLineF>{{3, 3, 13, 3}, {8, 3, 8, 14}});
        case LayoutItem::Kind::Field:
            painter.drawRoundedRect(frame, 2, 2);
            return painter.drawLines(QList<QLineF>{{5, 6.5, 11, 6.5}, {5, 9.5, 11, 9.5}});
        case LayoutItem::Kind::Line: return painter.drawLine(2, 8, 14, 8);
        case LayoutItem::Kind::Box: return painter.drawRect(frame);
        case LayoutItem::Kind::Picture:
            painter.drawRect(frame);
            return painter.drawPolyline(QPolygonF{{{2, 12}, {6, 7}, {9, 11}, {11, 9}, {14, 12}}});
        }
    });
}

// Two bars against a rule. The upright three are the level three turned over the diagonal.
QIcon pictogram(Alignment alignment)
{
    return drawn([alignment](QPainter& painter) {
        if (alignment >= Alignment::Top)
            painter.setTransform({0, 1, 1, 0, 0, 0}, true);
        // Gives 0, 0.5 or 1. At 0.5 the rule covers 7.5 to 8.5, the long bar 2 to 14 and the short
        // one 5 to 11, all centred on 8.
        const double share = static_cast<int>(alignment) % 3 / 2.0;
        painter.fillRect(QRectF{1 + 14 * share, 1, 1, 14}.translated(-share, 0), colours::accent);
        painter.fillRect(QRectF{3 - 2 * share, 3, 12, 4}, colours::accent);
        painter.fillRect(QRectF{3 + 4 * share, 9, 6, 4}, colours::accent);
    });
}

QIcon undoPictogram(bool mirrored)
{
    return drawn([mirrored](QPainter& painter) {
        // Turns x into 16 - x, so the arrow's tip moves from 2 to 14.
        if (mirrored)
            painter.setTransform({-1, 0, 0, 1, side, 0}, true);
        QPainterPath turn{{2, 6}};
        // Starts at the top of the circle, (10, 6), and runs clockwise to (10, 14). The path joins
        // the tip to it with a straight line.
        turn.arcTo(6, 6, 8, 8, 90, -180);
        turn.lineTo(6, 14);
        painter.drawPath(turn);
        painter.drawPolyline(QPolygonF{{{5.5, 2.5}, {2, 6}, {5.5, 9.5}}});
    });
}

} // namespace tavorin
