/*
 * Lays out one text at a time in units of 1/40 millimetre, either to measure its height or to
 * paint it into its rectangle. Both ways go through prepare, which loads text, font and wrapping
 * into the shared lines_, and breakLines, which cuts it into lines. Drawing paints the lines that
 * fit has left in lines_, so no other text may be laid out in between.
 */
#include "platform/reports/typesetter.h"

#include <QPainter>

namespace tavorin {
namespace {

constexpr double unitsPerPoint = Typesetter::unitsPerMillimetre * 25.4 / 72;
constexpr double smallestScale = 0.45;
constexpr double shrinkStep = 0.06;
constexpr double airAroundGrownText = 0.8; // millimetres

// The enum's value is the index, so the array must keep the order of LayoutItem::Align.
Qt::Alignment alignmentOf(LayoutItem::Align align)
{
    constexpr std::array alignments{Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight, Qt::AlignJustify};
    return alignments[static_cast<std::size_t>(align)];
}

// The room for the text, as the text runs.
QSizeF roomIn(const Mark& mark)
{
    const QSizeF size = mark.item->rotated ? mark.rect.size().transposed() : mark.rect.size();
    return QSizeF{std::max(size.width() - 2 * mark.item->padding, 1.0), size.height()}
           * Typesetter::unitsPerMillimetre;
}

QList<QTextLayout::FormatRange> boldRanges(const RichText& text)
{
    QList<QTextLayout::FormatRange> ranges;
    for (const auto [start, length] : text.bold) {
        ranges.append({start, length});
        ranges.back().format.setFontWeight(QFont::Bold);
    }
    return ranges;
}

} // namespace

double Typesetter::heightOf(const Mark& mark)
{
    // The same scale and wrapping that fit uses for a growing text, so the height measured here is
    // that of the lines drawn later.
    prepare(mark, 1, QTextOption::WrapAtWordBoundaryOrAnywhere);
    const double height = breakLines(*mark.item, roomIn(mark).width()).height() / unitsPerMillimetre;
    return lines_.lineCount() > 1 ? height + airAroundGrownText : height;
}

void Typesetter::draw(QPainter& painter, const Mark& mark)
{
    const LayoutItem& item = *mark.item;
    const QSizeF room = roomIn(mark);
    const double spare = room.height() - fit(mark, room);
    const double top = spare * static_cast<int>(item.verticalAlign) / 2;
    // Several lines too tall for the room start at its top; a single line may begin above it and
    // overflow as its alignment says.
    QPointF origin{item.padding * unitsPerMillimetre, lines_.lineCount() > 1 ? std::max(top, 0.0) : top};

    painter.setPen(mark.alert ? item.alertColor : item.style.color);
    if (item.rotated) {
        painter.save();
        // A quarter turn back around the bottom left corner makes the text run upwards, which is
        // why roomIn swaps width and height.
        painter.translate(mark.rect.bottomLeft() * unitsPerMillimetre);
        painter.rotate(-90);
    } else {
        origin += mark.rect.topLeft() * unitsPerMillimetre;
    }
    for (int i = 0; i < lines_.lineCount(); ++i) {
        if (const QTextLine line = lines_.lineAt(i); i == 0 || line.rect().bottom() <= room.height() + 1)
            line.draw(&painter, origin);
    }
    if (item.rotated)
        painter.restore();
}

// Sets the text as large as its room allows, and gives its height.
double Typesetter::fit(const Mark& mark, QSizeF room)
{
    const bool grown = mark.item->grows && !mark.item->rotated;
    for (double scale = 1;; scale -= shrinkStep) {
        // The scale goes 1, 0.94 and so on to 0.46; the next, 0.40, is under smallestScale and is
        // taken whatever its size, now breaking inside words. A growing text stops at scale 1.
        const bool lastTry = grown || scale < smallestScale;
        prepare(mark, scale, lastTry ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::WordWrap);
        const QSizeF size = breakLines(*mark.item, room.width());
        // WordWrap leaves a word longer than the line whole, so the width needs its own check.
        if (lastTry
            || (size.width() <= room.width() + 1
                && (lines_.lineCount() == 1 || size.height() <= room.height())))
            return size.height();
    }
}

void Typesetter::prepare(const Mark& mark, double scale, QTextOption::WrapMode wrapping)
{
    QTextOption option{alignmentOf(mark.item->align)};
    option.setWrapMode(wrapping);
    option.setUseDesignMetrics(true);
    lines_.setCacheEnabled(true);
    // QTextLayout breaks at a line separator, not at a newline. One character replaces one, so the
    // bold offsets still hold.
    lines_.setText(QString{mark.text.text}.replace(u'\n', QChar::LineSeparator));
    lines_.setFont(font(mark.item->style, scale));
    lines_.setTextOption(option);
    lines_.setFormats(boldRanges(mark.text));
}

QSizeF Typesetter::breakLines(const LayoutItem& item, double width)
{
    QSizeF size{0, 0};
    double top = 0;
    lines_.beginLayout();
    for (QTextLine line = lines_.createLine(); line.isValid(); line = lines_.createLine()) {
        line.setLineWidth(width);
        line.setPosition({0, top});
        // Spacing after the last line does not count: three lines of 100 with spacing 1.5 start at
        // 0, 150 and 300 and give 400.
        size = {std::max(size.width(), line.naturalTextWidth()), top + line.height()};
        top += line.height() * item.lineSpacing;
    }
    lines_.endLayout();
    return size;
}

const QFont& Typesetter::font(const TextStyle& style, double scale)
{
    // 10 points at scale 1 are 141.1 units, so 141 pixels. Qt takes no pixel size below 1.
    const int size = std::max(qRound(style.size * scale * unitsPerPoint), 1);
    const auto [place, isNew] = fonts_.try_emplace({size, style.bold, style.italic, style.family});
    QFont& font = place->second;
    if (isNew) {
        font.setFamily(style.family);
        font.setPixelSize(size);
        font.setBold(style.bold);
        font.setItalic(style.italic);
        font.setHintingPreference(QFont::PreferNoHinting);
        // Kerning would put columns of figures out of line, and ligatures cannot be searched for.
        font.setKerning(false);
        font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferNoShaping | QFont::NoSubpixelAntialias));
    }
    return font;
}

} // namespace tavorin
