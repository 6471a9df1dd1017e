/*
 * Builds the recurring pieces of a document out of smaller blocks. Simple pieces are stacked or
 * set beside each other at once; those whose measures depend on the width or the size of the type
 * are closures that work them out when drawn, then build inner blocks and draw them with the same
 * width. A closure that changes the look does so on its own copy, so the blocks around it are not
 * affected. Texts in braces are left as they are, to be filled in when a row is printed.
 */
#include "core/layouts/parts.h"

namespace tavorin::paper {
namespace {

// The item keeps its own rectangle whatever the width, and the band reaches down to its bottom
// edge.
Block blockOf(LayoutItem item)
{
    return Block([=](double, const Look&) { return Band{item.rect.bottom(), {}, {item}}; });
}

// Room that follows the size of the type, in lines.
Block lead(double lines)
{
    return Block([=](double, const Look& look) { return Band{look.lineHeight() * lines}; });
}

Block runningText(const Text& text, LayoutItem::Align align, double lineSpacing)
{
    return Block([=](double width, const Look& look) {
        LayoutItem item = text.growing().item({0, 0, width, look.lineHeight(text.scale())}, look, align);
        // The rectangle starts one line high, so the text is held to the top and further lines run
        // downwards.
        item.verticalAlign = LayoutItem::VerticalAlign::Top;
        item.lineSpacing = lineSpacing;
        return blockOf(item).draw(width, look);
    });
}

Block inlineFact(const Fact& fact)
{
    return Block([=](double width, const Look& look) {
        LayoutItem item = fact.value.item({0, 0, width, look.lineHeight(1.1)}, look);
        // The value gives the item its style, but its wording is merged with the label, so the
        // item has to be a plain label whatever kind the value asked for.
        item.kind = LayoutItem::Kind::Label;
        // Both arguments go into one `arg` call, which replaces them in a single pass: a %1 or %2
        // inside a label or value stays as written.
        item.text = QString{"%1:  **%2**"}.arg(fact.label, fact.value.wording());
        return Band{item.rect.height(), {}, {item}};
    });
}

Block boxedFact(const Fact& fact)
{
    return Block([=](double width, const Look& look) {
        const double inner = width - 2 * cellPadding;
        const QRectF caption{cellPadding, 0.4, inner, look.lineHeight(0.7) - 0.3};
        const QRectF value{cellPadding, caption.bottom(), inner, look.lineHeight()};
        // At size 8.5 the caption ends at about 3.2 and the value at 7.4, which makes a box 7.8
        // high.
        const double height = value.bottom() + 0.4;
        return Band{height,
                    {},
                    {{.kind = LayoutItem::Kind::Box, .rect = {0, 0, width, height}, .stroke = ruling},
                     Text{fact.label}.scaled(0.76).colored(teal).item(caption, look),
                     fact.value.item(value, look)}};
    });
}

Block factsBeside(const std::vector<Fact>& line, Block (*shown)(const Fact&), double gap)
{
    std::vector<Block> blocks;
    for (const Fact& fact : line)
        blocks.push_back(shown(fact).share(fact.share));
    return beside(std::move(blocks), gap);
}

} // namespace

Block letterhead()
{
    const Block name([](double width, const Look& look) {
        const Text lines = Text{"{it_nombre}{iif(empty(it_nombre1), '', chr(10) + it_nombre1)}"}.scaled(1.45);
        // Room for two lines is kept even when the second name is empty, so the height depends on
        // the type alone.
        const QRectF rect{0, 0, width, 2 * look.lineHeight(lines.scale()) - 1};
        return Band{rect.height(), {}, {lines.bold().colored(teal).centered().item(rect, look)}};
    });
    const Text place{"{nom_ext_aux}{iif(empty(nom_ext_aux), '', '  ·  ')}Sección {it_seccion}"};
    const Block institution{name, place.scaled(0.85).colored(grey).centered()};
    const Block year{lead(0.6), Text{"AÑO LECTIVO"}.scaled(0.72).colored(grey).right(),
                     Text{"{it_anolec}"}.scaled(1.2).bold().colored(teal).right()};
    return Block([=](double width, Look look) {
        look.size = std::min(look.size, 10.0);
        // The institution is drawn once just to learn its height, which the crest then takes. That
        // works at the full width, though it is later drawn narrower, because its height does not
        // come from the width.
        const double height = institution.draw(width, look).height + 1;
        const double side = look.size * 2.7;
        const Block crest = blockOf(
            {.kind = LayoutItem::Kind::Picture, .rect = {0, 0, side, height}, .text = "iconos/escudo.png"});
        // The year gets the same width as the crest, which keeps the institution in the middle of
        // the page.
        return Block{beside({crest.millimetres(side), institution, year.millimetres(side)}, 2), space(1.2),
                     rule(teal, 0.5), space(0.4)}
            .draw(width, look);
    });
}

Block titles(const Text& title, const Text& subtitle)
{
    return {lead(0.45), title.scaled(1.4).bold().centered(), subtitle.scaled(1.05).colored(grey).centered(),
            lead(0.45)};
}

Block pageFoot()
{
    const Block line = beside(
        {Text{"{fechita}"}.colored(grey), Text{"Página {n_pagina} de {n_paginas}"}.colored(grey).right()});
    // A size of its own, so the foot stays the same whatever type the document uses.
    return Block{space(2), rule(), space(0.6), line}.sized(7);
}

Block heading(const Text& text)
{
    return {lead(0.6), text.scaled(1.05).bold().colored(teal), lead(0.15)};
}

Block paragraph(const Text& text)
{
    return {runningText(text, LayoutItem::Align::Justify, 1.3), lead(0.6)};
}

Block note(const Text& text)
{
    return runningText(text.scaled(0.85).colored(grey), LayoutItem::Align::Left, 1);
}

Block facts(const std::vector<Fact>& line)
{
    return factsBeside(line, inlineFact, 3);
}

Block boxes(const std::vector<Fact>& line)
{
    // No gap, so neighbouring boxes share their edges like the cells of a form.
    return factsBeside(line, boxedFact, 0);
}

Block classFacts(std::vector<Fact> more)
{
    more.insert(more.begin(), {{"Curso", "{niv_()}", 2}, {"Paralelo", "{paral}", 0.6}});
    return facts(more);
}

Block legend(const QString& title, const std::vector<std::pair<Text, Text>>& keysAndMeanings)
{
    qsizetype longestKey = 0;
    // A key with a {value} counts as 5 characters, its printed length being unknown. At size 8.5,
    // reduced to 6.8, that makes a key column 5 * 6.8 * 0.22 + 1 = 8.5 wide, the same on every
    // line so that the meanings align.
    for (const auto& [key, meaning] : keysAndMeanings)
        longestKey = std::max(longestKey, key.wording().contains(u'{') ? 5 : key.wording().size());
    return Block([=](double width, Look look) {
        look.size *= 0.8;
        const double keyWidth = static_cast<double>(longestKey) * look.size * 0.22 + 1;
        std::vector<Block> lines{Text{title}.bold().colored(teal), rule(), space(0.3)};
        for (const auto& [key, meaning] : keysAndMeanings)
            lines.push_back(beside({Block{key.bold()}.millimetres(keyWidth), meaning.colored(grey)}, 1));
        return stack(std::move(lines)).draw(width, look);
    });
}

Block writingLines(const QString& label, int lines)
{
    std::vector<Block> blocks{lead(0.4), Text{label}.bold().colored(teal)};
    // The first rule sits closer to the label: three lines take 1.1 + 1.5 + 1.5 lines of room.
    for (int line = 0; line < lines; ++line)
        blocks.insert(blocks.end(), {lead(line == 0 ? 1.1 : 1.5), rule()});
    return stack(std::move(blocks));
}

Block photo(double width)
{
    constexpr double heightForWidth = 154.0 / 130;
    return framed(picture("{foto_()}", width, width * heightForWidth), 0).millimetres(width);
}

Signer rector()
{
    return {"{it_rector}", "{iif(empty(it_rec1), 'RECTOR(A)', it_rec1)}"};
}

Signer secretary()
{
    return {"{it_secre}", "{iif(empty(it_sec1), 'SECRETARIO(A)', it_sec1)}"};
}

Block signatures(const std::vector<Signer>& signers)
{
    return Block([=](double width, const Look& look) {
        constexpr double widestLine = 66;
        // Across 180, two signers would get 82 each and are held to 66, while three get 60 - 8 =
        // 52.
        const double line = std::min(widestLine, width / static_cast<double>(signers.size()) - 8);
        std::vector<Block> row;
        for (const auto& [name, role] : signers) {
            const Block signature{rule(grey), space(0.6), name.scaled(0.95).bold().centered(),
                                  role.scaled(0.85).colored(grey).centered()};
            // The empty blocks on both sides share what the line leaves over, which centres it in
            // the signer's part.
            row.push_back(beside({Block{}, signature.millimetres(line), Block{}}, 0));
        }
        // The room to sign grows with the square of the size: 14.5 at 8.5, but 20 at 10.
        return Block{space(look.size * look.size / 5), beside(std::move(row), 0)}.draw(width, look);
    });
}

} // namespace tavorin::paper
