/*
 * Draws the program's icons, crest, portrait and backgrounds in code and writes those that the
 * data folder lacks. writeMissingArtwork goes through the table of pictures, and encoded turns an
 * entry into file bytes by calling its drawing function on a painter scaled to 100 units of
 * height. The drawing functions therefore know nothing of pixels, and one of them can serve
 * several sizes. They share the palette and the emblem, and may leave the painter changed because
 * each picture gets its own.
 */
#include "core/artwork.h"

#include "platform/base/error.h"
#include "platform/base/files.h"
#include "platform/forms/look.h"
#include "platform/tables/data_folder.h"

#include <QBuffer>
#include <QFileInfo>
#include <QPainter>
#include <QPainterPath>

namespace tavorin {
namespace {

constexpr QColor teal = colours::accent;
constexpr QColor amber{0xe0, 0xa0, 0x30};
constexpr QColor mist{0xe9, 0xf0, 0xf0};

// Every picture is drawn 100 units high, and as wide as its shape makes it.
using Drawing = void (*)(QPainter&, qreal width);

// The colour is taken by value, so the shared palette constants keep their full opacity.
QColor faded(QColor colour, int alpha)
{
    colour.setAlpha(alpha);
    return colour;
}

// An open book under a rising sun, in a square of 100 units.
void drawEmblem(QPainter& painter, QPointF centre, qreal scale)
{
    // The saved state gives the caller its own coordinates and brush back; drawBrand goes on to
    // place its text after this call.
    painter.save();
    painter.translate(centre);
    painter.scale(scale, scale);
    painter.setBrush(amber);
    painter.drawEllipse(QPointF{0, -22}, 11, 11);
    // The same outline is drawn twice, mirrored by the sign of side. The inner edges lie at x = -2
    // and x = 2, which leaves a gap of 4 units as the spine.
    for (const qreal side : {-1.0, 1.0}) {
        QPainterPath page{{side * 2, 1}};
        page.cubicTo(side * 10, -7, side * 22, -9, side * 33, -8);
        page.lineTo(side * 33, 23);
        page.cubicTo(side * 22, 22, side * 10, 24, side * 2, 32);
        painter.fillPath(page, Qt::white);
    }
    painter.restore();
}

void drawTile(QPainter& painter)
{
    painter.setBrush(teal);
    painter.drawRoundedRect(QRectF{2, 2, 96, 96}, 20, 20);
}

void drawIcon(QPainter& painter, qreal)
{
    drawTile(painter);
    drawEmblem(painter, {50, 50}, 1);
}

void drawKey(QPainter& painter, qreal)
{
    drawTile(painter);
    // Moving the origin to the centre and turning the axes lets the key be described as if it lay
    // flat: ring on the left, shaft along the x axis and two teeth below it.
    painter.translate(50, 50);
    painter.rotate(45);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen{amber, 8, Qt::SolidLine, Qt::RoundCap});
    painter.drawEllipse(QPointF{-20, 0}, 13, 13);
    painter.drawLines(QList<QLineF>{{-6, 0, 35, 0}, {33, 0, 33, 12}, {19, 0, 19, 10}});
}

void drawCrest(QPainter& painter, qreal)
{
    // Gives the shield's outline drawn in by the inset, so that fill and border keep the same
    // shape. An inset of 4.5 moves the sides from 10 and 90 to 14.5 and 85.5, and the top point
    // from 2 to 6.95.
    const auto shield = [](qreal inset) {
        const qreal left = 10 + inset;
        const qreal right = 90 - inset;
        const qreal shoulder = 12 + inset * 0.9;
        QPainterPath path{{50, 2 + inset * 1.1}};
        path.quadTo(68, shoulder, right, shoulder);
        path.lineTo(right, 50);
        path.cubicTo(right, 75 - inset / 2, 70 - inset / 2, 89 - inset, 50, 98 - inset * 1.1);
        path.cubicTo(30 + inset / 2, 89 - inset, left, 75 - inset / 2, left, 50);
        path.lineTo(left, shoulder);
        path.quadTo(32, shoulder, 50, 2 + inset * 1.1);
        return path;
    };
    painter.fillPath(shield(0), teal);
    painter.strokePath(shield(4.5), QPen{amber, 1.4});
    drawEmblem(painter, {50, 47}, 0.74);
}

void drawPortrait(QPainter& painter, qreal width)
{
    painter.fillRect(QRectF{0, 0, width, 100}, mist);
    painter.setBrush(faded(teal, 60));
    // The head ends at y = 59 and the shoulders begin at 64. The colour is translucent, so
    // overlapping shapes would show a darker patch.
    painter.drawEllipse(QPointF{width / 2, 40}, 17, 19);
    painter.drawEllipse(QPointF{width / 2, 100}, 34, 36);
}

// Hills at sunrise, kept to the bottom so that the header lines stand on plain ground.
void drawBackground(QPainter& painter, qreal width)
{
    QLinearGradient sky{0, 0, 0, 100};
    sky.setStops({{0, QColor{0xfb, 0xfc, 0xfc}}, {1, mist}});
    painter.fillRect(QRectF{0, 0, width, 100}, sky);

    // Fills everything from a curve down to the bottom edge. The four numbers are heights measured
    // from the top, so a smaller one means higher ground.
    const auto hill = [&](qreal left, qreal dip, qreal crest, qreal right, const QColor& colour) {
        QPainterPath path{{0, 100}};
        path.lineTo(0, left);
        path.cubicTo(width * 0.35, dip, width * 0.6, crest, width, right);
        path.lineTo(width, 100);
        painter.fillPath(path, colour);
    };
    // The discs go from the widest and faintest to the smallest and strongest, which makes a glow
    // around the sun. They come before the hills so that these cover the sun's lower part.
    for (const auto& [radius, alpha] : {std::pair{21, 14}, {15, 22}, {10, 120}}) {
        painter.setBrush(faded(amber, alpha));
        painter.drawEllipse(QPointF{width * 0.8, 66}, radius, radius);
    }
    hill(86, 92, 60, 73, QColor{0xdc, 0xe8, 0xe8});
    hill(92, 74, 96, 78, QColor{0xc6, 0xda, 0xda});
    hill(96, 101, 80, 91, QColor{0xa9, 0xc6, 0xc7});
}

void drawBrand(QPainter& painter, qreal width)
{
    painter.fillRect(QRectF{0, 0, width, 100}, teal);
    drawEmblem(painter, {56, 50}, 0.85);

    // The font size is in the scaled units, not in pixels of the file: 42 units become 84 pixels
    // in the picture 200 pixels high.
    QFont font{"Liberation Sans"};
    font.setPixelSize(42);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRectF{100, 0, width - 100, 100}, Qt::AlignVCenter, "Tavorin");
}

struct Picture {
    const char* name;
    QSize size;
    Drawing draw;
};

// The extension of a name also decides the format in which the picture is encoded, so renaming an
// entry can change its file type.
constexpr Picture pictures[] = {
    {"tv2000.ico", {64, 64}, drawIcon},      {"clave.ico", {64, 64}, drawKey},
    {"escudo.png", {400, 400}, drawCrest},   {"escudo.jpg", {200, 200}, drawCrest},
    {"none.JPG", {130, 154}, drawPortrait},  {"Kelvaro.jpg", {1600, 1000}, drawBackground},
    {"kelvaro2.jpg", {560, 200}, drawBrand}, {"kelvaro3.jpg", {280, 100}, drawBrand},
    {"kelvaro5.jpg", {140, 50}, drawBrand},
};

QByteArray encoded(const Picture& picture)
{
    // Lower case makes "none.JPG" count as jpg in the comparison below.
    const QByteArray format = QFileInfo{picture.name}.suffix().toLower().toLatin1();
    // JPEG holds no transparency, so those pictures start from white and the others from a clear
    // ground.
    const bool opaque = format == "jpg";
    QImage image{picture.size, QImage::Format_ARGB32_Premultiplied};
    image.fill(opaque ? Qt::white : Qt::transparent);
    {
        // The inner block ends the painter before the image is saved.
        QPainter painter{&image};
        // For 130 by 154 pixels the unit is 1.54, and the drawing is told a width of about 84.4
        // units.
        const qreal unit = picture.size.height() / 100.0;
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.scale(unit, unit);
        picture.draw(painter, picture.size.width() / unit);
    }
    QBuffer bytes;
    if (!image.save(&bytes, format, opaque ? 95 : -1))
        throw Error{QString{"No se pudo crear la imagen "} + picture.name};
    return bytes.data();
}

} // namespace

// A file that exists is left untouched, whatever it contains. A picture that cannot be encoded
// raises an error and ends the loop, and the ones after it are not written in that call.
void writeMissingArtwork(const DataFolder& folder)
{
    for (const Picture& picture : pictures)
        if (const QString name = QString{"iconos/"} + picture.name; !folder.has(name))
            files::write(folder.path(name), encoded(picture));
}

} // namespace tavorin
