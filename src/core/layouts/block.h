#pragma once

#include "core/layouts/text.h"

#include <functional>

namespace tavorin::paper {

// A stretch of a page that takes the width it is given and the height it needs. A Text is a block of
// one line, and a list of blocks in braces is those blocks, one under another.
class Block {
public:
    using Drawing = std::function<Band(double width, const Look& look)>;

    Block() = default;
    explicit Block(Drawing drawing) : drawing_{std::move(drawing)} {}
    Block(const Text& line);
    Block(const QString& line) : Block{Text{line}} {}
    Block(const char* line) : Block{Text{line}} {}
    Block(std::initializer_list<Block> stacked);

    Block share(double share) const; // of the width, beside others; 1 unless given
    Block millimetres(double width) const;
    Block sized(double points) const;
    Block when(const QString& condition) const; // leaves its place empty otherwise

    explicit operator bool() const { return drawing_ != nullptr; }
    Band draw(double width, const Look& look) const { return drawing_ ? drawing_(width, look) : Band{}; }

private:
    friend Block beside(std::vector<Block> blocks, double gap);

    Block redrawn(Drawing drawing) const;

    Drawing drawing_;
    double share_ = 1;
    double millimetres_ = 0;
};

Block stack(std::vector<Block> blocks);
Block beside(std::vector<Block> blocks, double gap = 4); // tops level; an empty Block{} is a blank share
Block space(double millimetres = 3);
Block rule(QColor color = ruling, double thickness = 0.15);
Block framed(Block inside, double padding = 2);
Block picture(const QString& path, double width, double height); // centred; the path may hold {values}

} // namespace tavorin::paper
