/*
 * Splits the text of an expression into tokens in one pass from left to right. The scanner skips
 * white space, marks where the token starts and chooses a reader by the first character. Numbers,
 * quoted texts, dates and the logical constants become literals with their values, while the
 * spellings of an operator are reduced to one symbol. Positions refer to the text as typed, so
 * callers can cut pieces out of it.
 */
#include "platform/expressions/tokens.h"

#include "platform/expressions/expression.h"

namespace tavorin {

namespace {

// A symbol that begins with a point marks a logical constant, which becomes a literal and not a
// symbol.
struct Spelling {
    QStringView written;
    QStringView symbol;
};

// Longer spellings stand before those that they begin with.
constexpr Spelling spellings[] = {
    {u".and.", u"and"}, {u".or.", u"or"}, {u".not.", u"not"}, {u".t.", u".t."}, {u".f.", u".f."},
    {u"==", u"="},      {u"!=", u"<>"},   {u"<>", u"<>"},     {u"<=", u"<="},   {u">=", u">="},
    {u"#", u"<>"},      {u"!", u"not"},   {u"=", u"="},       {u"<", u"<"},     {u">", u">"},
    {u"$", u"$"},       {u"+", u"+"},     {u"-", u"-"},       {u"*", u"*"},     {u"/", u"/"},
    {u"%", u"%"},       {u"(", u"("},     {u")", u")"},       {u",", u","},
};

bool isDigit(QChar c)
{
    // Narrower than QChar::isDigit, which also accepts the digits of other scripts.
    return c >= u'0' && c <= u'9';
}

bool beginsName(QChar c)
{
    return c.isLetter() || c == u'_';
}

// Keeps a reference to the text, which must outlive it. The token being read runs from start_ up
// to position_, the next character to read.
class Scanner {
public:
    explicit Scanner(const QString& text) : text_{text} {}

    Token next()
    {
        skipWhile([](QChar c) { return c.isSpace(); });
        start_ = position_;
        const QChar first = peek();
        if (position_ == text_.size())
            return {Token::Type::End, start_};
        // A point starts a number only before a digit: .5 is a number, while .t. goes on to
        // symbol().
        if (isDigit(first) || (first == u'.' && isDigit(peek(1))))
            return number();
        if (first == u'\'' || first == u'"' || first == u'[')
            return literal(enclosed(first == u'[' ? QChar{u']'} : first));
        if (first == u'{')
            return date();
        return beginsName(first) ? name() : symbol();
    }

private:
    QChar peek(int ahead = 0) const
    {
        // Past the end this gives a null character, which none of the tests for skipWhile accepts,
        // so that loop ends there.
        return position_ + ahead < text_.size() ? text_[position_ + ahead] : QChar{};
    }

    template <class Test>
    void skipWhile(Test test)
    {
        while (test(peek()))
            ++position_;
    }

    QString taken() const { return text_.mid(start_, position_ - start_); }
    Token literal(Value value) const { return {Token::Type::Literal, start_, taken(), std::move(value)}; }

    const Spelling* spellingAhead() const
    {
        // The first match wins, so the order of the table decides that "<=" is not read as "<".
        for (const Spelling& spelling : spellings)
            if (QStringView{text_}.mid(position_).startsWith(spelling.written, Qt::CaseInsensitive))
                return &spelling;
        return nullptr;
    }

    Token number()
    {
        skipWhile(isDigit);
        // The point is taken only when a digit follows, so 1.and.2 gives 1, and, 2.
        if (peek() == u'.' && isDigit(peek(1))) {
            ++position_;
            skipWhile(isDigit);
        }
        const auto number = Decimal::parse(taken());
        if (!number)
            throw ExpressionError{"El número es demasiado grande", start_};
        return literal(*number);
    }

    // A closing mark that is written twice stands for itself.
    QString enclosed(QChar closing)
    {
        QString inside;
        for (++position_; position_ < text_.size(); ++position_) {
            if (peek() == closing) {
                // At the end of the text, or before any other character, the mark closes. Before a
                // second mark the loop goes on and adds just one, so 'a''b' reads as a'b.
                ++position_;
                if (peek() != closing)
                    return inside;
            }
            inside += peek();
        }
        throw ExpressionError{QString{"Falta cerrar con %1"}.arg(closing), start_};
    }

    Token date()
    {
        const QString written = enclosed(u'}').trimmed();
        const QDate date = QDate::fromString(written, u"d/M/yyyy");
        // Empty braces are a blank date, but an impossible one such as {31/2/2025} is refused.
        if (!date.isValid() && !written.isEmpty())
            throw ExpressionError{"La fecha debe escribirse como {31/12/2025}", start_};
        return literal(date);
    }

    Token name()
    {
        const auto continuesName = [](QChar c) { return beginsName(c) || isDigit(c); };
        skipWhile(continuesName);
        const QString word = taken().toLower();
        if (word == u"and" || word == u"or" || word == u"not")
            return {Token::Type::Symbol, start_, word};
        // Joins alias.field into one name, unless the point begins an operator: in a.and.b the
        // name ends at a.
        if (peek() == u'.' && beginsName(peek(1)) && !spellingAhead()) {
            ++position_;
            skipWhile(continuesName);
        }
        return {Token::Type::Name, start_, taken()};
    }

    Token symbol()
    {
        const Spelling* spelling = spellingAhead();
        if (!spelling)
            throw ExpressionError{QString{"No se esperaba «%1»"}.arg(peek()), start_};
        // Advances by what was typed, not by the symbol: 5 characters for .and., not 3.
        position_ += static_cast<int>(spelling->written.size());
        if (spelling->symbol.startsWith(u'.'))
            return literal(spelling->symbol == u".t.");
        return {Token::Type::Symbol, start_, spelling->symbol.toString()};
    }

    const QString& text_;
    int start_ = 0;
    int position_ = 0;
};

} // namespace

std::vector<Token> tokensOf(const QString& text)
{
    Scanner scanner{text};
    std::vector<Token> tokens;
    // Runs at least once, so even an empty text gives an End and the first token can be read
    // unchecked.
    do
        tokens.push_back(scanner.next());
    while (tokens.back().type != Token::Type::End);
    return tokens;
}

} // namespace tavorin
