/*
 * Parses the text once into a tree of closures, which is then read for as many rows as needed.
 * `Parser` climbs operator levels over the tokens, looks names and functions up in the scope, and
 * hands back a single `Term` for `Expression` to keep. `termAt` wraps the result of each operator
 * and call, so that a failure while binding or reading carries the position of its token.
 */
#include "platform/expressions/expression.h"

#include "platform/expressions/operators.h"
#include "platform/expressions/tokens.h"

#include <QHash>

#include <algorithm>

namespace tavorin {

namespace {

constexpr int longestExpression = 8000;
// Bounds both the nesting while parsing and the height of the tree, since each of them costs
// stack. Exactly 100 passes, 101 is refused.
constexpr int deepestExpression = 100;

// How tightly each operator binds.
enum Level { NoOperator, Or, And, Not, Comparison, Sum, Product, Sign };

// Whatever cannot join two operands, such as `)`, `,`, `not` or the end, gives NoOperator, which
// is below Or and so ends the loop in expression().
Level levelOf(const Token& token)
{
    static const QHash<QString, Level> levels{
        {"or", Or},        {"and", And},       {"=", Comparison}, {"<>", Comparison}, {"<", Comparison},
        {">", Comparison}, {"<=", Comparison}, {"$", Comparison}, {">=", Comparison}, {"+", Sum},
        {"-", Sum},        {"*", Product},     {"/", Product},    {"%", Product}};
    return token.type == Token::Type::Symbol ? levels.value(token.text, NoOperator) : NoOperator;
}

// Runs a step of parsing or reading, and lays its failure at this position of the text.
template <class Step>
auto at(int position, const Step& step)
{
    try {
        return step();
    } catch (const ExpressionError&) {
        // A deeper step has already placed it, and its position is the more exact one.
        throw;
    } catch (const Error& error) {
        const QString reason = error.message();
        // The final stop goes, because ExpressionError adds the position and a stop of its own.
        throw ExpressionError{reason.endsWith(u'.') ? reason.chopped(1) : reason, position};
    }
}

template <class Make>
Term termAt(int position, const Make& make)
{
    Term term = at(position, make);
    term.read = [position, read = std::move(term.read)](const Record& row) {
        return at(position, [&] {
            Value value = read(row);
            // Checked on the intermediate results too, so a chain of joins fails at the first one
            // that is too long instead of growing on.
            if (value.kind() == Value::Kind::Text)
                operators::checkLength(value.text().size());
            return value;
        });
    };
    return term;
}

class Parser {
public:
    Parser(const QString& text, const Scope& scope) : tokens_{tokensOf(text)}, scope_{scope} {}

    Term whole()
    {
        if (peek().type == Token::Type::End)
            return {[](const Record&) { return Value{}; }};
        Node node = expression(Or);
        if (peek().type != Token::Type::End)
            throw unexpected();
        return std::move(node.term);
    }

private:
    // Reading recurses as deep as the tree is high, and parsing as deep as the text nests.
    struct Node {
        Term term;
        int height = 0;
    };

    // There is no bounds check: the tokens must close with End, and no step here moves `next_`
    // past it.
    const Token& peek() const { return tokens_[next_]; }

    bool accept(QStringView symbol)
    {
        const bool found = peek().type == Token::Type::Symbol && peek().text == symbol;
        next_ += found;
        return found;
    }

    ExpressionError unexpected() const
    {
        return {peek().type == Token::Type::End ? "La expresión está incompleta"
                                                : QString{"No se esperaba «%1»"}.arg(peek().text),
                peek().position};
    }

    void closeParenthesis()
    {
        if (!accept(u")"))
            throw peek().type == Token::Type::End ? ExpressionError{"Falta cerrar con )", peek().position}
                                                  : unexpected();
    }

    static void checkDepth(int depth, const Token& token)
    {
        if (depth > deepestExpression)
            throw ExpressionError{"La expresión es demasiado complicada", token.position};
    }

    template <class Make>
    static Node above(int height, const Token& token, const Make& make)
    {
        checkDepth(height + 1, token);
        return {termAt(token.position, make), height + 1};
    }

    // Takes operators of level `loosest` or tighter. The right side starts one level tighter, so
    // equal levels group to the left: in 10 - 3 - 2 the right side of the first minus is just 3,
    // giving 7 and then 5. In 2 + 3 * 4 the right side may take the product, giving 14.
    Node expression(int loosest)
    {
        // All recursion of the parser passes here. A throw leaves the count raised, which does not
        // matter, as the parser is dropped with it.
        checkDepth(++nesting_, peek());
        Node left = operand();
        while (levelOf(peek()) >= loosest) {
            const Token& symbol = tokens_[next_++];
            Node right = expression(levelOf(symbol) + 1);
            // The height grows by one per operator even without nesting: 101 pluses in a row are
            // refused here, though `nesting_` stays at 2 or less.
            left = above(std::max(left.height, right.height), symbol, [&] {
                return operators::binary(symbol.text, std::move(left.term), std::move(right.term),
                                         scope_.texts());
            });
        }
        --nesting_;
        return left;
    }

    // The level decides how much the prefix covers: `not a = b` negates the whole comparison,
    // while `-2 * 3` negates just the 2.
    Node prefixed(const Token& symbol, Level level, Term (*operation)(Term))
    {
        Node inner = expression(level);
        return above(inner.height, symbol, [&] { return operation(std::move(inner.term)); });
    }

    Node operand()
    {
        const Token& token = peek();
        if (accept(u"not"))
            return prefixed(token, Not, operators::opposite);
        if (accept(u"-"))
            return prefixed(token, Sign, operators::negative);
        if (accept(u"(")) {
            Node inner = expression(Or);
            closeParenthesis();
            return inner;
        }
        if (token.type != Token::Type::Literal && token.type != Token::Type::Name)
            throw unexpected();
        ++next_;
        // The literal's kind is known now, so a mismatch with a known kind beside it is found
        // while parsing.
        if (token.type == Token::Type::Literal)
            return {{[value = token.value](const Record&) { return value; }, token.value.kind()}};
        return accept(u"(") ? call(token) : named(token);
    }

    Node named(const Token& name) const
    {
        const Term* term = scope_.term(name.text);
        if (!term)
            throw UnknownName{name.text, name.position};
        // Copied without termAt, so a failure while reading the field takes the position of the
        // operator or call around it.
        return {*term};
    }

    Node call(const Token& name)
    {
        const Function* function = scope_.function(name.text);
        if (!function)
            throw ExpressionError{QString{"No existe la función «%1»"}.arg(name.text), name.position};
        Terms arguments;
        int height = 0;
        if (!accept(u")")) {
            do {
                Node argument = expression(Or);
                height = std::max(height, argument.height);
                arguments.push_back(std::move(argument.term));
            } while (accept(u","));
            closeParenthesis();
        }
        // Must come before bind: the terms that plainFunction makes index their required arguments
        // unchecked.
        if (std::ssize(arguments) < function->fewest || std::ssize(arguments) > function->most)
            throw ExpressionError{QString{"Debe escribirse %1(%2)"}.arg(function->name, function->parameters),
                                  name.position};
        return above(height, name, [&] { return function->bind(std::move(arguments)); });
    }

    const std::vector<Token> tokens_;
    const Scope& scope_;
    std::size_t next_ = 0;
    int nesting_ = 0;
};

} // namespace

Expression::Expression(const QString& text, const Scope& scope)
{
    if (text.size() > longestExpression)
        throw ExpressionError{"La expresión es demasiado larga", longestExpression};
    term_ = Parser{text, scope}.whole();
}

Expression Expression::condition(const QString& text, const Scope& scope)
{
    Expression expression{text.trimmed().isEmpty() ? ".t." : text, scope};
    // A kind known now is checked once, here; an unknown one is checked at each read, where a null
    // passes and its flag() is false.
    expression.term_ = termAt(0, [&] { return operators::logical(std::move(expression.term_)); });
    return expression;
}

QString quoted(const QString& text)
{
    // The copy is needed because replace edits in place: d'or becomes 'd''or'.
    return u'\'' + QString{text}.replace("'", "''") + u'\'';
}

} // namespace tavorin
