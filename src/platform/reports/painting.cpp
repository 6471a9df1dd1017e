/*
 * Paints composed pages onto a screen, a PDF or a printer. Marks are measured in millimetres;
 * paintMark draws them in the typesetter's units and paintPage scales those units to the device,
 * so one drawing path serves every target. toPdf and printDocument both go through paintPages,
 * which keeps a single painter open over a list of page numbers. A failure there comes back as
 * false and leaves these two as an Error.
 */
#include "platform/reports/painting.h"

#include "platform/base/error.h"
#include "platform/reports/typesetter.h"

#include <QBuffer>
#include <QPaintEngine>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

namespace tavorin {
namespace {

constexpr double unit = Typesetter::unitsPerMillimetre;
constexpr double millimetresPerInch = 25.4;

QPen penOf(const LayoutItem& item)
{
    if (!item.stroke.isValid())
        return Qt::NoPen;
    return {item.stroke, item.strokeWidth * unit, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin};
}

// The room left over is shared out by the alignment: a value of 0, 1 or 2 puts none, half or all
// of it before the picture. A picture of 200 x 100 in a frame of 60 x 60 becomes 60 x 30, and a
// vertical value of 1 moves it down by 30 * 1 / 2 = 15. Justify means nothing for a picture, so it
// counts as Center.
QRectF fitted(QSizeF picture, const QRectF& frame, const LayoutItem& item)
{
    const QSizeF size = picture.scaled(frame.size(), Qt::KeepAspectRatio);
    const QSizeF spare = frame.size() - size;
    const auto across = item.align == LayoutItem::Align::Justify ? LayoutItem::Align::Center : item.align;
    return {frame.left() + spare.width() * static_cast<int>(across) / 2,
            frame.top() + spare.height() * static_cast<int>(item.verticalAlign) / 2, size.width(),
            size.height()};
}

// On a screen QPainter would shrink a large picture with jagged edges.
void paintPicture(QPainter& painter, const QRectF& rect, const QImage& picture)
{
    // The rectangle goes through the painter's whole transform, so the width is in device pixels
    // at the current zoom. A PDF or printer engine gets the picture at its full resolution.
    const int pixels = qRound(painter.deviceTransform().mapRect(rect).width());
    const bool shrunk = painter.paintEngine()->type() == QPaintEngine::Raster && pixels < picture.width();
    painter.drawImage(rect, shrunk ? picture.scaledToWidth(pixels, Qt::SmoothTransformation) : picture);
}

void paintMark(QPainter& painter, const Mark& mark, Typesetter& typesetter)
{
    const LayoutItem& item = *mark.item;
    const QRectF rect{mark.rect.topLeft() * unit, mark.rect.size() * unit};
    if (item.kind == LayoutItem::Kind::Line) {
        painter.setPen(penOf(item));
        painter.drawLine(rect.topLeft(), rect.bottomRight());
        return;
    }
    // The order matters, as later paint covers earlier: fill, picture, frame, then text.
    if (item.fill.isValid())
        painter.fillRect(rect, item.fill);
    if (!mark.picture.isNull())
        paintPicture(painter, fitted(mark.picture.size(), rect, item), mark.picture);
    if (item.stroke.isValid()) {
        painter.setPen(penOf(item));
        painter.drawRect(rect);
    }
    if (!mark.text.text.isEmpty())
        typesetter.draw(painter, mark);
}

QPageLayout sheetOf(const PageSetup& page)
{
    // QPageSize wants the upright paper, and the orientation turns it. A landscape page of 297 x
    // 210 is therefore passed as 210 x 297 plus Landscape.
    const QSizeF upright = page.landscape ? page.size().transposed() : page.size();
    return {QPageSize{upright, QPageSize::Millimeter},
            page.landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
            {}};
}

// The pages are counted from 1.
bool paintPages(QPagedPaintDevice& device, const Document& document, const std::vector<int>& pages)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    bool first = true;
    for (const int number : pages) {
        // begin() has already opened the first page, so newPage() is called just between pages;
        // calling it earlier would leave a blank sheet in front.
        if (!std::exchange(first, false) && !device.newPage())
            return false;
        paintPage(painter, document.pages[number - 1], device.logicalDpiX() / millimetresPerInch);
    }
    return painter.end();
}

std::vector<int> pagesIn(const Document& document, const QPageRanges& ranges = {})
{
    std::vector<int> pages;
    for (int number = 1; number <= std::ssize(document.pages); ++number) {
        // Ranges are tested against pages that exist, so 2-9 of a document of 4 pages gives 2, 3
        // and 4.
        if (ranges.isEmpty() || ranges.contains(number))
            pages.push_back(number);
    }
    return pages;
}

} // namespace

void paintPage(QPainter& painter, const Page& page, double unitsPerMillimetre)
{
    Typesetter typesetter;
    // Without save and restore the scale below would pile up from one page to the next, as
    // paintPages reuses its painter.
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform
                           | QPainter::LosslessImageRendering);
    painter.scale(unitsPerMillimetre / unit, unitsPerMillimetre / unit);
    // drawRect also fills with the current brush, which would hide the picture inside a frame.
    painter.setBrush(Qt::NoBrush);
    for (const Mark& mark : page)
        paintMark(painter, mark, typesetter);
    painter.restore();
}

QByteArray toPdf(const Document& document)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer{&buffer};
    writer.setTitle(document.name);
    writer.setCreator("Tavorin");
    // One dot of the PDF is about one typesetter unit, so paintPage scales by nearly 1.
    writer.setResolution(qRound(unit * millimetresPerInch));
    writer.setPageLayout(sheetOf(document.layout->page));
    if (!paintPages(writer, document, pagesIn(document)))
        throw Error{"No se pudo crear el PDF de " + document.name, ErrorCode::InputOutput};
    // paintPages has ended its painter by now, which completes the PDF in the buffer.
    return buffer.data();
}

void setUpPrinter(QPrinter& printer, const Document& document)
{
    const QPageLayout sheet = sheetOf(document.layout->page);
    printer.setDocName(document.name);
    // Puts the origin at the corner of the paper and not of the printable area, to match the
    // marks.
    printer.setFullPage(true);
    printer.setPageSize(sheet.pageSize());
    printer.setPageOrientation(sheet.orientation());
}

void printDocument(const Document& document, QPrinter& printer)
{
    std::vector<int> chosen = pagesIn(document, printer.pageRanges());
    if (chosen.empty())
        return;
    if (printer.pageOrder() == QPrinter::LastPageFirst)
        std::ranges::reverse(chosen);
    std::vector<int> pages;
    // A printer that cannot repeat the job gets the pages repeated here, in whole sets: pages 1 to
    // 3, twice and last first, go out as 3, 2, 1, 3, 2, 1.
    for (int copies = printer.supportsMultipleCopies() ? 1 : printer.copyCount(); copies > 0; --copies)
        pages.insert(pages.end(), chosen.begin(), chosen.end());
    if (!paintPages(printer, document, pages) || printer.printerState() == QPrinter::Error)
        throw Error{"No se pudo imprimir " + document.name, ErrorCode::InputOutput};
}

} // namespace tavorin
