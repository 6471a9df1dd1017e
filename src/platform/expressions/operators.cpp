/*
 * Builds the terms behind the operators of an expression, and compares values. Kinds are checked
 * when a term is built, from what is known then, and again on reading for operands whose kind was
 * still Null. Null therefore fits wherever another kind is expected, and a value that reads as
 * null acts as a blank of the kind needed, such as 0 or an empty text. Errors thrown here carry no
 * position; `at` in the parser adds it.
 */
#include "platform/expressions/operators.h"

#include "platform/base/error.h"

namespace tavorin::operators {

namespace {

using Kind = Value::Kind;

constexpr qint64 longestText = 32'000;

QString nameOf(Kind kind)
{
    switch (kind) {
    case Kind::Null: return "un valor vacío";
    case Kind::Text: return "un texto";
    case Kind::Number: return "un número";
    case Kind::Date:
    case Kind::DateTime: return "una fecha";
    case Kind::Logical: return "una condición";
    }
    return {};
}

bool isDate(Kind kind)
{
    return kind == Kind::Date || kind == Kind::DateTime;
}

// Null has two meanings here: for a term, that its kind is not known until it is read; for a
// value, that it is null. Both are let through.
bool mayBe(Kind wanted, Kind kind)
{
    return kind == wanted || kind == Kind::Null;
}

void expect(Kind wanted, Kind kind)
{
    if (!mayBe(wanted, kind))
        throw Error{QString{"Se esperaba %1 y no %2"}.arg(nameOf(wanted), nameOf(kind))};
}

Term expecting(Kind wanted, Term term)
{
    expect(wanted, term.kind);
    // A kind that is already certain needs no check per row, so the term goes back unwrapped.
    if (term.kind == wanted)
        return term;
    // Just terms of unknown kind get here. The new term claims `wanted`, yet it may still read as
    // null.
    return {[wanted, read = std::move(term.read)](const Record& row) {
                Value value = read(row);
                expect(wanted, value.kind());
                return value;
            },
            wanted};
}

Error mismatch(const char* verb, Kind a, Kind b)
{
    return Error{QString{"No se puede %1 %2 con %3"}.arg(verb, nameOf(a), nameOf(b))};
}

template <class Operation>
Term combined(Term left, Term right, Kind kind, Operation operation)
{
    return {[left = std::move(left.read), right = std::move(right.read), operation](const Record& row) {
                // Read in a statement of its own, so that the left side comes before the right;
                // the order of evaluating call arguments is not fixed.
                const Value first = left(row);
                return Value{operation(first, right(row))};
            },
            kind};
}

Kind comparedAs(Kind a, Kind b)
{
    // A date against a moment compares the days alone, so 31/12/2025 equals 31/12/2025 18:00:00.
    if (isDate(a) && isDate(b))
        return a == b ? a : Kind::Date;
    if (a != Kind::Null && !mayBe(a, b))
        throw mismatch("comparar", a, b);
    // A null takes the kind of the other side, so it equals 0, an empty text or false.
    return a == Kind::Null ? b : a;
}

QStringView withoutFill(QStringView text)
{
    while (text.endsWith(u' '))
        text.chop(1);
    return text;
}

template <class T>
int orderOf(const T& a, const T& b)
{
    // Needs nothing but `<` from T: for 3 and 5 it is 0 - 1, which is -1.
    return (b < a) - (a < b);
}

Term comparison(const QString& symbol, Term left, Term right)
{
    // Called for its throw, so that kinds known to clash are refused while parsing.
    comparedAs(left.kind, right.kind);
    // The characters of the symbol name the outcomes that hold: `<=` accepts below and equal, `<>`
    // accepts below and above.
    const bool below = symbol.contains(u'<');
    const bool equal = symbol.contains(u'=');
    const bool above = symbol.contains(u'>');
    return combined(std::move(left), std::move(right), Kind::Logical, [=](const Value& a, const Value& b) {
        const int order = compare(a, b);
        return order < 0 ? below : order == 0 ? equal : above;
    });
}

Term occurrence(Term part, Term whole)
{
    return combined(expecting(Kind::Text, std::move(part)), expecting(Kind::Text, std::move(whole)),
                    Kind::Logical, [](const Value& a, const Value& b) {
                        // An empty text is contained in any other, so a blank part is ruled out
                        // first. Its trailing blanks are dropped, but leading ones must match.
                        return !a.isBlank() && b.text().contains(withoutFill(a.text()));
                    });
}

// The second condition is read only when the first does not give `decisive`.
Term connective(bool decisive, Term left, Term right)
{
    // `decisive` is true for `or` and false for `and`. Both sides must be logical, even if the
    // second is never read.
    return {[decisive, left = logical(std::move(left)).read, right = logical(std::move(right)).read](
                const Record& row) { return left(row).flag() == decisive ? decisive : right(row).flag(); },
            Kind::Logical};
}

QDate daysAfter(QDate date, Decimal days)
{
    const QDate moved = date.addDays(days.whole());
    // Past the last year the result is blank: 31/12/9999 plus 1 gives no date. A blank date stays
    // blank, since its year is 0.
    return moved.year() >= 1 && moved.year() <= 9999 ? moved : QDate{};
}

Kind kindOfSum(Kind a, Kind b, Scope::Texts texts)
{
    const bool joinsAnything = texts == Scope::Texts::Printed;
    if ((a == Kind::Text || b == Kind::Text)
        && (joinsAnything || (mayBe(Kind::Text, a) && mayBe(Kind::Text, b))))
        return Kind::Text;
    // Undecided until the row is read. There a null adds nothing: a date plus null is the same
    // date, and two nulls give 0.
    if (a == Kind::Null || b == Kind::Null)
        return Kind::Null;
    if (a == Kind::Number && b == Kind::Number)
        return Kind::Number;
    if ((isDate(a) && b == Kind::Number) || (a == Kind::Number && isDate(b)))
        return Kind::Date;
    throw mismatch("sumar", a, b);
}

Term sum(Term left, Term right, Scope::Texts texts)
{
    const Kind known = kindOfSum(left.kind, right.kind, texts);
    return combined(std::move(left), std::move(right), known, [=](const Value& a, const Value& b) -> Value {
        // Once `known` is Text the joining is settled. Otherwise the kinds in this row decide, and
        // kindOfSum throws if they cannot be added.
        if (known == Kind::Text || kindOfSum(a.kind(), b.kind(), texts) == Kind::Text)
            return a.text() + b.text();
        if (isDate(a.kind()) || isDate(b.kind()))
            return isDate(a.kind()) ? daysAfter(a.date(), b.number()) : daysAfter(b.date(), a.number());
        return a.number() + b.number();
    });
}

Kind kindOfDifference(Kind a, Kind b)
{
    const auto subtracts = [](Kind kind) { return isDate(kind) || mayBe(Kind::Number, kind); };
    // A number minus a date has no meaning, although a date minus a number has.
    if (!subtracts(a) || !subtracts(b) || (a == Kind::Number && isDate(b)))
        throw mismatch("restar", a, b);
    // Two dates give the days between them: 31/12/2025 - 01/12/2025 is 30.
    if (a == Kind::Number || isDate(b))
        return Kind::Number;
    // A date minus something unknown may turn out as a date or as a number of days, so it stays
    // open.
    return a == Kind::Null || b == Kind::Null ? Kind::Null : Kind::Date;
}

Term difference(Term left, Term right)
{
    const Kind known = kindOfDifference(left.kind, right.kind);
    return combined(std::move(left), std::move(right), known, [](const Value& a, const Value& b) -> Value {
        // The result is not needed; the call refuses kinds that came to light only in this row.
        kindOfDifference(a.kind(), b.kind());
        if (isDate(b.kind()))
            return b.date().daysTo(a.date());
        if (isDate(a.kind()))
            return daysAfter(a.date(), -b.number());
        return a.number() - b.number();
    });
}

// The remainder has the sign of the divisor, so that `n % 2` is never negative.
Decimal remainder(Decimal a, Decimal b)
{
    const Decimal rest = a % b;
    // With a rest of -1, -7 % 2 becomes -1 + 2 = 1. Without the test for 0, 4 % -2 would give -2.
    return rest != 0 && (rest < 0) != (b < 0) ? rest + b : rest;
}

// A share of no rows is blank, rather than the end of the whole print.
Term product(QChar symbol, Term left, Term right)
{
    return combined(expecting(Kind::Number, std::move(left)), expecting(Kind::Number, std::move(right)),
                    Kind::Number, [symbol](const Value& a, const Value& b) -> Value {
                        if (symbol == u'*')
                            return a.number() * b.number();
                        // A null divisor counts as 0 and ends here too. The blank then acts as 0
                        // further up, so 1 / 0 + 5 reads as 5.
                        if (b.number() == 0)
                            return {};
                        return symbol == u'/' ? a.number() / b.number() : remainder(a.number(), b.number());
                    });
}

} // namespace

Term binary(const QString& symbol, Term left, Term right, Scope::Texts texts)
{
    if (symbol == u"and" || symbol == u"or")
        return connective(symbol == u"or", std::move(left), std::move(right));
    if (symbol == u"+")
        return sum(std::move(left), std::move(right), texts);
    if (symbol == u"-")
        return difference(std::move(left), std::move(right));
    if (symbol == u"*" || symbol == u"/" || symbol == u"%")
        return product(symbol.front(), std::move(left), std::move(right));
    if (symbol == u"$")
        return occurrence(std::move(left), std::move(right));
    // What is left must be a comparison, as the parser passes on just the symbols in the table of
    // levelOf().
    return comparison(symbol, std::move(left), std::move(right));
}

Term negative(Term number)
{
    return {[read = expecting(Kind::Number, std::move(number)).read](const Record& row) {
                return -read(row).number();
            },
            Kind::Number};
}

Term opposite(Term condition)
{
    // A null condition has a false flag, so its opposite is true.
    return {[read = logical(std::move(condition)).read](const Record& row) { return !read(row).flag(); },
            Kind::Logical};
}

Term logical(Term term)
{
    return expecting(Kind::Logical, std::move(term));
}

int compare(const Value& a, const Value& b)
{
    switch (comparedAs(a.kind(), b.kind())) {
    case Kind::Null: return 0;
    // Compares by character code and not by the user's language: 'Z' comes before 'a', and case
    // matters.
    case Kind::Text: return withoutFill(a.text()).compare(withoutFill(b.text()));
    case Kind::Number: return orderOf(a.number(), b.number());
    case Kind::Date: return orderOf(a.date(), b.date());
    case Kind::DateTime: return orderOf(a.dateTime(), b.dateTime());
    case Kind::Logical: return orderOf(a.flag(), b.flag());
    }
    return 0;
}

void checkLength(qint64 length)
{
    // A text of exactly 32,000 passes.
    if (length > longestText)
        throw Error{"El texto que resulta es demasiado largo", ErrorCode::Overflow};
}

} // namespace tavorin::operators
