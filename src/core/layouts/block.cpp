/*
 * Builds the parts of a printed page as blocks that draw themselves for a given width and look. A
 * block holds a drawing function and its claim to width; nothing is laid out until draw is called,
 * and containers then draw their children and shift the results into place with place. The
 * modifiers return changed copies, so a block can be reused.
 */
#include "core/layouts/block.h"

namespace tavorin::paper {
namespace {

void place(Band& band, const Band& part, QPointF corner)
{
    for (LayoutItem item : part.items) {
        item.rect.translate(corner);
        band.items.push_back(std::move(item));
    }
    // The height only grows: a part 6 high placed at y = 10 makes the band 16, but at y = 0 it
    // leaves a band of 10 unchanged.
    band.height = std::max(band.height, corner.y() + part.height);
}

} // namespace

Block::Block(const Text& line)
{
    // An empty line gets no drawing function at all.
    if (line.empty())
        return;
    drawing_ = [line](double width, const Look& look) {
        const double height = look.lineHeight(line.scale());
        return Band{height, {}, {line.item({0, 0, width, height}, look)}};
    };
}

// A list of one copies that block as it is, because a stack around it would lose its share or
// fixed width.
Block::Block(std::initializer_list<Block> stacked)
    : Block(stacked.size() == 1 ? *stacked.begin() : stack(stacked))
{}

Block Block::share(double share) const
{
    Block copy = *this;
    copy.share_ = share;
    return copy;
}

// The share is set to 0 so that beside uses the fixed width.
Block Block::millimetres(double width) const
{
    Block copy = share(0);
    copy.millimetres_ = width;
    return copy;
}

Block Block::redrawn(Drawing drawing) const
{
    Block copy = *this;
    copy.drawing_ = std::move(drawing);
    return copy;
}

Block Block::sized(double points) const
{
    // The look is taken by value, so the new size reaches only this block. With nested calls the
    // inner size wins, as it is set last.
    return redrawn([*this, points](double width, Look look) {
        look.size = points;
        return draw(width, look);
    });
}

Block Block::when(const QString& condition) const
{
    return redrawn([*this, condition](double width, const Look& look) {
        Band band = draw(width, look);
        // The condition is put on the items and the height stays, so a hidden part still takes up
        // its room. An item that already has condition a, placed under b, prints when "(b) and
        // (a)" holds.
        for (LayoutItem& item : band.items)
            item.printWhen = item.printWhen.isEmpty()
                                 ? condition
                                 : QString{"(%1) and (%2)"}.arg(condition, item.printWhen);
        return band;
    });
}

Block stack(std::vector<Block> blocks)
{
    return Block([blocks = std::move(blocks)](double width, const Look& look) {
        Band band;
        for (const Block& block : blocks)
            place(band, block.draw(width, look), {0, band.height});
        return band;
    });
}

// Fixed widths and gaps come off first and the shares divide the rest. For a width of 100, a gap
// of 5, one block of 20 mm and shares of 1 and 3, 70 is left, which gives 17.5 and 52.5.
Block beside(std::vector<Block> blocks, double gap)
{
    return Block([blocks = std::move(blocks), gap](double width, const Look& look) {
        // One gap is added beforehand because the loop takes off a gap per block, and there is one
        // gap fewer than blocks.
        double shared = width + gap;
        double shares = 0;
        for (const Block& block : blocks) {
            shared -= block.millimetres_ + gap;
            shares += block.share_;
        }
        Band band;
        double left = 0;
        for (const Block& block : blocks) {
            const double own = block.share_ > 0 ? shared * block.share_ / shares : block.millimetres_;
            place(band, block.draw(own, look), {left, 0});
            left += own + gap;
        }
        return band;
    });
}

Block space(double millimetres)
{
    return Block([=](double, const Look&) { return Band{millimetres}; });
}

Block rule(QColor color, double thickness)
{
    return Block([=](double width, const Look&) {
        const LayoutItem line{.kind = LayoutItem::Kind::Line,
                              .rect = {0, 0, width, 0},
                              .stroke = color,
                              .strokeWidth = thickness};
        // The height is 0, so whatever is stacked next starts at the line itself unless a space is
        // put between.
        return Band{0, {}, {line}};
    });
}

Block framed(Block inside, double padding)
{
    return Block([=](double width, const Look& look) {
        Band band;
        place(band, inside.draw(width - 2 * padding, look), {padding, padding});
        // place has already counted the upper padding: contents 10 high with a padding of 2 reach
        // 12 there and 14 here. The box needs this final height, so it is added last.
        band.height += padding;
        band.items.push_back(
            {.kind = LayoutItem::Kind::Box, .rect = {0, 0, width, band.height}, .stroke = ruling});
        return band;
    });
}

Block picture(const QString& path, double width, double height)
{
    const Block block([=](double room, const Look&) {
        const LayoutItem item{.kind = LayoutItem::Kind::Picture,
                              .rect = {(room - width) / 2, 0, width, height},
                              .text = path,
                              .align = LayoutItem::Align::Center};
        return Band{height, {}, {item}};
    });
    // The fixed width counts inside beside. In a stack the picture gets the full room and is
    // centred: 20 wide in 100 starts at 40.
    return block.millimetres(width);
}

} // namespace tavorin::paper
