/*
 * Builds printable pieces of a layout: each starts as wording, a field or an expression and ends
 * as a LayoutItem with a place, size and alignment. The modifiers return changed copies, so calls
 * chain and a shared Text stays as it was. item() settles what depends on the surroundings, and
 * cell() adds ruling and padding to its result. The grade helpers all go through number(), which
 * sets decimals and width.
 */
#include "core/layouts/text.h"

namespace tavorin::paper {
namespace {

constexpr int longestCode = 11;
constexpr int widestColumn = 32;

QString nameOf(const AnyField& field, const QString& alias)
{
    return alias.isEmpty() ? field.title() : alias + u'.' + field.title();
}

// Wording that is one value and nothing else is a field, which the designer makes easier to edit.
bool isOneValue(const QString& wording)
{
    // "{nota}" passes; "{a} {b}" fails on its second brace, and "{nota:2}" stays wording because
    // the colon carries a format.
    return wording.lastIndexOf(u'{') == 0 && wording.indexOf(u'}') == wording.size() - 1
           && !wording.contains(u':');
}

} // namespace

Text::Text(QString wording)
{
    item_.text = std::move(wording);
}

Text::Text(const AnyField& field, const QString& alias) : Text{u'{' + nameOf(field, alias) + u'}'}
{
    // Text fields of up to 11 characters count as codes, which cell() centres like figures.
    figure_ = field.type != FieldType::Text || field.width <= longestCode;
    // A field 2 wide still asks for 3 characters, and one 60 wide for 32. Dates replace this
    // below, as they print at a length of their own.
    characters_ = std::clamp(field.width, 3, widestColumn);
    if (field.type == FieldType::Number)
        item_.format.decimals = field.decimals;
    else if (field.type == FieldType::Date)
        characters_ = 9;
    else if (field.type == FieldType::DateTime)
        characters_ = 17;
}

Text::Text(const GradeField& field, const QString& alias) : Text{grade(nameOf(field, alias))} {}

Text Text::changed(auto change) const
{
    Text copy = *this;
    change(copy);
    return copy;
}

Text Text::bold() const
{
    return changed([](Text& text) { text.item_.style.bold = true; });
}

Text Text::italic() const
{
    return changed([](Text& text) { text.item_.style.italic = true; });
}

Text Text::colored(QColor color) const
{
    return changed([&](Text& text) { text.item_.style.color = color; });
}

Text Text::filled(QColor color) const
{
    return changed([&](Text& text) { text.item_.fill = color; });
}

Text Text::scaled(double scale) const
{
    // Scales multiply, so 0.5 applied twice gives 0.25.
    return changed([&](Text& text) { text.scale_ *= scale; });
}

Text Text::aligned(LayoutItem::Align align) const
{
    return changed([&](Text& text) { text.align_ = align; });
}

Text Text::growing() const
{
    return changed([](Text& text) { text.item_.grows = true; });
}

Text Text::blankWhenZero() const
{
    return changed([](Text& text) { text.item_.format.blankWhenZero = true; });
}

Text Text::longDate() const
{
    return changed([](Text& text) {
        text.item_.format.longDate = true;
        text.characters_ = 22;
    });
}

Text Text::redWhen(const QString& condition) const
{
    return changed([&](Text& text) { text.item_.alertWhen = condition; });
}

Text Text::when(const QString& condition) const
{
    return changed([&](Text& text) { text.item_.printWhen = condition; });
}

LayoutItem Text::item(const QRectF& rect, const Look& look, LayoutItem::Align unlessChosen) const
{
    LayoutItem item = item_;
    item.rect = rect;
    item.align = align_.value_or(unlessChosen);
    // Sizes go to the nearest quarter: 7 at a scale of 0.9 is 6.3, which becomes 6.25.
    item.style.size = qRound(look.size * scale_ * 4) / 4.0;
    if (look.serif)
        item.style.family = "Liberation Serif";
    item.format.decimalComma = look.decimalComma;
    if (isOneValue(item.text)) {
        item.kind = LayoutItem::Kind::Field;
        // A Field item holds the bare expression, so the braces come off.
        item.text = item.text.sliced(1).chopped(1);
    }
    return item;
}

LayoutItem Text::cell(const QRectF& rect, const Look& look) const
{
    const bool narrow = rect.width() < look.size * 2;
    LayoutItem cell =
        item(rect, look, figure_ || narrow ? LayoutItem::Align::Center : LayoutItem::Align::Left);
    cell.stroke = ruling;
    // Tested on the finished item, so an alignment chosen by the caller also decides the padding.
    cell.padding = cell.align == LayoutItem::Align::Center ? cellPadding / 3 : cellPadding;
    return cell;
}

Text number(const QString& expression, int decimals)
{
    Text text{u'{' + expression + u'}'};
    text.item_.format.decimals = decimals;
    // Two decimals ask for 5 characters, enough for "10.00".
    text.characters_ = decimals > 0 ? 3 + decimals : 3;
    text.figure_ = true;
    return text;
}

Text grade(const QString& expression)
{
    return number(expression, 2).blankWhenZero().redWhen(QString{"reprobada(%1)"}.arg(expression));
}

Text share(const QString& expression)
{
    return number(expression, 2).blankWhenZero();
}

Text meanGrade(const QString& expression, const QString& when)
{
    // Grades of 0 count as not entered and stay out of the mean. `when` is bracketed so that an
    // "or" inside it cannot escape the "and".
    return grade(QString{"Truncar(mean(%1, (%1) > 0 and (%2)), 2)"}.arg(expression, when));
}

QString wordFor(const QString& field, const std::vector<std::pair<QString, QString>>& words,
                const QString& otherwise)
{
    QString choice;
    for (const auto& [value, word] : words)
        choice += QString{"iif(%1 = %2, '%3', "}.arg(field, value, word);
    // Closes one bracket for each iif opened. For x with 1 as Uno and 2 as Dos it gives {iif(x =
    // 1, 'Uno', iif(x = 2, 'Dos', ''))}. Values go in unquoted, so text values must bring their
    // own quotes.
    return QString{"{%1'%2'%3}"}.arg(choice, otherwise, QString(std::ssize(words), u')'));
}

} // namespace tavorin::paper
