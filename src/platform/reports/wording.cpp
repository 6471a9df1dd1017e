/*
 * Parses a layout item's text once into pieces, then joins them for each row into a text with its
 * bold stretches. A piece is plain text followed by at most one expression's value, in a single
 * weight, so a change of weight or the end of an expression starts a new piece. Unclosed braces
 * and quotes are reported while parsing, before a row is read.
 */
#include "platform/reports/wording.h"

#include "platform/base/dates.h"

namespace tavorin {
namespace {

QString formatted(const Value& value, const ValueFormat& format)
{
    if (value.kind() == Value::Kind::Date && format.longDate)
        return longDate(value.date());
    if (value.kind() != Value::Kind::Number)
        return value.text();
    if (format.blankWhenZero && value.isBlank())
        return {};
    QString digits = format.decimals < 0 ? value.text() : value.number().toString(format.decimals);
    return format.decimalComma ? digits.replace(u'.', u',') : digits;
}

// Braces within an expression belong to its dates or its quoted texts.
qsizetype closingBrace(const QString& text, qsizetype opening)
{
    int depth = 0;
    for (qsizetype i = opening; i >= 0 && i < text.size(); ++i) {
        if (text[i] == u'\'' || text[i] == u'"') {
            // Jumps to the closing quote: in {a = '}'} the brace at 6 is passed over and the one
            // at 8 ends the expression.
            if ((i = text.indexOf(text[i], i + 1)) < 0)
                break;
        } else if (text[i] == u'{') {
            ++depth;
        } else if (text[i] == u'}' && --depth == 0) {
            return i;
        }
    }
    throw Error{"Falta cerrar una llave o unas comillas."};
}

// "{aprov:2}" gives that one value its decimals.
void takeDecimals(QString& expression, ValueFormat& format)
{
    const qsizetype size = expression.size();
    // A single digit from 0 to 6 counts; another ending stays in the expression. Cutting at the
    // end shifts no earlier position.
    if (size > 2 && expression[size - 2] == u':' && expression.back() >= u'0' && expression.back() <= u'6') {
        format.decimals = expression.back().digitValue();
        expression.chop(2);
    }
}

} // namespace

// Items of other kinds get no pieces and read as an empty text.
Wording::Wording(const LayoutItem& item, const Scope& scope)
{
    if (item.kind == LayoutItem::Kind::Field)
        pieces_.push_back({.value = Expression{item.text, scope}, .format = item.format});
    else if (item.kind == LayoutItem::Kind::Label || item.kind == LayoutItem::Kind::Picture)
        parse(item, scope);
}

void Wording::parse(const LayoutItem& item, const Scope& scope)
{
    const QString& text = item.text;
    pieces_.emplace_back();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QStringView rest = QStringView{text}.sliced(i);
        const bool bold = pieces_.back().bold;
        if (rest.startsWith(u"**")) {
            pieces_.push_back({.bold = !bold});
            ++i;
        } else if (rest.startsWith(u"{{")) {
            // Two braces give one: this takes the first and the loop steps over the second. The
            // test has to come before the one for a single brace.
            pieces_.back().text += text[i++];
        } else if (rest.startsWith(u'{')) {
            // In "Total {a}" the braces are at 6 and 8, so seven blanks put the a at 7, its place
            // in the text.
            const qsizetype end = closingBrace(text, i);
            // The blanks make a fault's position count from the start of the whole text.
            QString expression = text.sliced(i + 1, end - i - 1).rightJustified(end);
            Piece& piece = pieces_.back();
            piece.format = item.format;
            takeDecimals(expression, piece.format);
            piece.value.emplace(expression, scope);
            pieces_.push_back({.bold = bold});
            i = end;
        } else {
            pieces_.back().text += text[i];
        }
    }
}

RichText Wording::operator()(const Record& row) const
{
    RichText result;
    for (const Piece& piece : pieces_) {
        const auto start = static_cast<int>(result.text.size());
        result.text += piece.text;
        if (piece.value)
            result.text += formatted((*piece.value)(row), piece.format);
        // Offsets count in the finished text, after the values are in: "Total **{a}**" with 5 for
        // a gives "Total 5" and a bold stretch of 1 from 6.
        if (piece.bold)
            result.bold.push_back({start, static_cast<int>(result.text.size()) - start});
    }
    return result;
}

} // namespace tavorin
