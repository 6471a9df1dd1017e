/*
 * Checks the language of typed expressions: an Expression is built from a text and a Scope of
 * names, and calling it gives a Value. Building finds faults of grammar, names and known types;
 * calling finds those that depend on the values, such as overflow. Tables of cases run through
 * `expectValues` for results and `expectFault` for errors, which must carry the position in the
 * text as well as the reason.
 */
#include "platform/expressions/expression.h"

#include "support/printers.h"

namespace tavorin {
namespace {

// The clock is fixed at Sunday 9 March 2025, 08:05, so that dates and times give the same answers
// on any day. "nada" holds an empty value, which lets the cases show how emptiness mixes with
// numbers, texts and dates.
Scope sampleScope()
{
    Scope scope;
    scope.addClock({{2025, 3, 9}, {8, 5}});
    scope.addValue("Nota", 8.2_dec);
    scope.addValue("nombre", "Íñigo Peña");
    scope.addValue("nada", {});
    return scope;
}

void expectValues(std::initializer_list<std::pair<QString, Value>> cases)
{
    const Scope scope = sampleScope();
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(Expression(text, scope)(), expected) << text.toStdString();
}

TEST(Expression, ComputesExactly)
{
    // Here `%` gives -7 % 2 = 1, with the sign of the divisor, unlike the remainder of Decimal;
    // with mod(7.5, 2) = 1.5 that makes 2.5. Division by zero gives an empty value instead of an
    // error, and an empty value adds as 0. `val` reads the number that a text begins with, so the
    // last sum is 2025 + 7.5 + 0.
    expectValues({{"(nota + NOTA + 8.20) / 3", 8.2_dec},
                  {"0.1 + .2 = 0.3", true},
                  {"1 + 2 * 3 - 4 - 1", 2},
                  {"-2 * -3 + 12 / 2 / 3", 8},
                  {"-7 % 2 + mod(7.5, 2)", 2.5_dec},
                  {"1 / 0", {}},
                  {"nada + 1", 1},
                  {"round(7.645, 2) + int(-1.9) + abs(-1)", 7.65_dec},
                  {"max(3, 10, 7) - min(4, 2)", 8},
                  {"val(' 2025-2026') + val('7,5 puntos') + val('x')", 2032.5_dec},
                  {" ", {}}});
}

TEST(Expression, ComparesAndDecides)
{
    // The product is 10^400, which fails when it is computed. The cases that hold it pass only if
    // `iif` and `and` leave the unneeded part uncomputed.
    const QString overflowing = '1' + QString(200, u'0') + " * 1" + QString(200, u'0');
    // Digits that a double would have lost are kept.
    expectValues({{"12345678901234567890.12 + 0.01 = 12345678901234567890.13", true}});
    // Blanks at the end do not count when texts are compared. `and` binds tighter than `or`: read
    // from left to right, ".t. or .t. and .f." would be false.
    expectValues({{"'D1  ' = 'D1' and 'D1' <> 'D' and 'a' != 'A' and 1 # 2", true},
                  {"1=1.AND.2>=3.or..not.nota<7", true},
                  {"!.t. or .f.", false},
                  {".t. or .t. and .f.", true},
                  {"'Peña' $ nombre and not '' $ nombre", true},
                  {"nada = '' and nada = 0 and empty({}) and {} < date()", true},
                  {"between(7, 7, 9) and inlist('B', 'A', 'B') and not inlist(1, 2)", true},
                  {"iif(nota >= 7, 'pasa', " + overflowing + ")", "pasa"},
                  {".f. and " + overflowing + " > 0", false}});
}

TEST(Expression, WorksOnTextsAndDates)
{
    // Several results are joined in one text, so widths show: "  7.46", "3" and "7,50" run
    // together. In `padc` the odd filler goes to the right, "*a**".
    expectValues({{"'Nota: ' + nota + [ de ] + 10 + nada", "Nota: 8.2 de 10"},
                  {"upper(nombre) + proper(' DE LA CRUZ-ÁVILA')", "ÍÑIGO PEÑA De La Cruz-Ávila"},
                  {"left(nombre, 2) + substr(nombre, 7, 2) + right(nombre, 1) + left(nombre, -1)", "ÍñPea"},
                  {"str(7.456, 6, 2) + str(3, 1) + transform(7.5, 2)", "  7.4637,50"},
                  {"padl(12, 4, '0') + padc('a', 4, '*') + padr('abc', 2)", "0012*a**ab"},
                  {"ltrim(' a ') + trim(' b ') + strtran('c-d', '-', space(2))", "a  bc  d"},
                  {"at('Peña', nombre) + len(nombre)", 17},
                  {"{28/2/2024} + 2", QDate{2024, 3, 1}},
                  {"date() - ctod('09/03/2024')", 365},
                  {"cdow(date()) + ', ' + fecha_larga(date() - 9)", "domingo, 28 de febrero de 2025"},
                  {"dtos(date()) + dtos({}) + dtoc({}) + time()", "20250309        08:05:00"}});

    // The text holds single quotes, double quotes and brackets, so no one pair of them can enclose
    // it whole.
    const QString awkward = "O'Brien \"[x]\" ' + '";
    EXPECT_EQ(Expression(quoted(awkward), Scope{})().text(), awkward);
}

// Positions count from 0, while the message shown to the user counts from 1: position 7 reads as
// "posición 8".
struct Fault {
    QString text;
    int position;
    const char* reason;
};

void expectFault(const Fault& fault, const std::function<void()>& step)
{
    try {
        step();
        ADD_FAILURE() << "accepted " << fault.text.toStdString();
    } catch (const ExpressionError& error) {
        EXPECT_EQ(error.position(), fault.position) << fault.text.toStdString();
        EXPECT_THAT(error.message(), Mentions(fault.reason));
    }
}

TEST(Expression, RefusesABadTextAtItsPosition)
{
    const Scope scope = sampleScope();
    // Types are checked even in a part that would be skipped, as after ".f. and". Nesting and
    // chains both stop at the 101st level: the parenthesis at 100, and the plus sign at 201, since
    // each term takes two characters.
    for (const Fault& fault :
         std::vector<Fault>{{"nota + notta", 7, "«notta» (posición 8)"},
                            {"1 + run('rm')", 4, "función «run»"},
                            {"nota +", 6, "incompleta"},
                            {"(1 + 2", 6, "cerrar con )"},
                            {"1 + 'abc", 4, "cerrar con '"},
                            {"1 2", 2, "«2»"},
                            {"&nombre", 0, "«&»"},
                            {"{31/02/2025}", 0, "fecha"},
                            {'1' + QString(309, u'0'), 0, "grande"},
                            {" left(nombre)", 1, "left(texto, cantidad)"},
                            {".f. and nombre = 1", 15, "comparar un texto con un número"},
                            {"nombre * 2", 7, "Se esperaba un número"},
                            {"iif(nota, 1, 2)", 0, "Se esperaba una condición"},
                            {QString{"("}.repeated(5000), 100, "complicada"},
                            {QString{"1+"}.repeated(3000) + "1", 201, "complicada"},
                            {QString{" "}.repeated(9000), 8000, "larga"}})
        expectFault(fault, [&] { Expression{fault.text, scope}; });

    expectFault({"nota", 0, "condición"}, [&] { Expression::condition("nota", scope); });
    // An empty condition holds for everything, so a blank filter leaves nothing out.
    EXPECT_TRUE(Expression::condition("", scope)().flag());
}

TEST(Expression, ReportsWhereReadingFailed)
{
    const QString huge = '1' + QString(200, u'0');
    // The multiplication sign stands at 206, after 4 characters, 201 digits and a blank.
    // 4294967297 is 2^32 + 1, which would pass as 1 if it were cut to 32 bits.
    for (const Fault& fault : std::vector<Fault>{{"1 + " + huge + " * " + huge, 206, "Desbordamiento"},
                                                 {"iif(.t., 'a', 1) > 0", 17, "comparar"},
                                                 {"len(space(4294967297))", 4, "largo"},
                                                 {"space(30000) + space(30000)", 13, "largo"},
                                                 {"strtran(space(30000), ' ', space(30000))", 0, "largo"}}) {
        // Building stays outside the guarded step, so an error raised here instead of in the call
        // fails the test.
        const Expression expression{fault.text, Scope{}};
        expectFault(fault, [&] { expression(); });
    }
}

} // namespace
} // namespace tavorin
