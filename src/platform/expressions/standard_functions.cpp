/*
 * Builds the list of functions that expressions can call. Most are ordinary functions on C++
 * types, which plainFunction wraps. Those that choose which arguments to read, or take a varying
 * number of them, receive the terms themselves and return a new term that reads them for each row.
 * Widths and repeat counts pass through length() before a text is built, and counts of decimals
 * through places().
 */
#include "platform/expressions/standard_functions.h"

#include "platform/expressions/operators.h"

#include <QLocale>

#include <algorithm>

namespace tavorin {

namespace {

using operators::compare;
using Kind = Value::Kind;
using Text = const QString&;

// The upper limit on the arguments of inlist, min and max.
constexpr int anyNumber = 100;

// For each row only the chosen branch is read, so an error that reading the other one would raise
// does not appear.
Term conditional(Terms terms)
{
    // Branches of one kind give that kind. For iif(x, 1, 'a') it is Null, since the kind is not
    // known until a row is read.
    const Kind kind = terms[1].kind == terms[2].kind ? terms[1].kind : Kind::Null;
    // Checks that the condition is logical. This and the kind must come before the capture below,
    // which moves the terms away.
    terms[0] = operators::logical(std::move(terms[0]));
    return {[terms = std::move(terms)](const Record& row) {
                return terms[terms[0].read(row).flag() ? 1 : 2].read(row);
            },
            kind};
}

Term inList(Terms terms)
{
    return {[terms = std::move(terms)](const Record& row) {
                // The sought value is read once per row, and the options in turn until one
                // compares equal, so the options after a match are not read.
                const Value sought = terms.front().read(row);
                return std::any_of(terms.begin() + 1, terms.end(),
                                   [&](const Term& term) { return compare(sought, term.read(row)) == 0; });
            },
            Kind::Logical};
}

// The direction is 1 for max and -1 for min. In min(3, 2), compare(2, 3) is below zero, times -1
// is above zero, and so 2 replaces 3. Equal values keep the earlier one.
template <int direction>
Term extreme(Terms terms)
{
    // Read before the capture below, which leaves the vector empty.
    const Kind kind = terms.front().kind;
    return {[terms = std::move(terms)](const Record& row) {
                Value best = terms.front().read(row);
                for (auto term = terms.begin() + 1; term != terms.end(); ++term)
                    if (Value value = term->read(row); compare(value, best) * direction > 0)
                        best = std::move(value);
                return best;
            },
            kind};
}

std::vector<Function> logicFunctions()
{
    // The entries without plainFunction give the name, the parameters, the help text, the fewest
    // and the most arguments, and the function that makes the term. The makers index their terms
    // without checking, so the fewest must cover each index that they use.
    return {
        {"iif", "condición, sí, no", "Da el segundo valor si se cumple la condición; si no, el tercero.", 3,
         3, conditional},
        {"inlist", "valor, opción, ...", "Dice si el valor es una de las opciones.", 2, anyNumber, inList},
        {"min", "valor, valor, ...", "El menor de los valores.", 2, anyNumber, extreme<-1>},
        {"max", "valor, valor, ...", "El mayor de los valores.", 2, anyNumber, extreme<1>},
        plainFunction("empty", "valor", "Dice si el valor está en blanco o es cero.",
                      [](const Value& value) { return value.isBlank(); }),
        plainFunction("between", "valor, desde, hasta",
                      "Dice si el valor está entre los otros dos, incluidos.",
                      [](const Value& value, const Value& from, const Value& to) {
                          return compare(value, from) >= 0 && compare(value, to) <= 0;
                      }),
    };
}

qint64 length(qint64 wanted)
{
    // An excessive length is refused here, before any memory is taken for it. A negative one then
    // counts as 0.
    operators::checkLength(wanted);
    return std::max<qint64>(wanted, 0);
}

int places(qint64 decimals)
{
    // Limited before the cast, so that a huge number cannot wrap round into an int. With this,
    // round(2.6, -1) rounds to no decimals.
    return static_cast<int>(std::clamp<qint64>(decimals, 0, Decimal::places));
}

Term modulo(Terms terms)
{
    // Goes through the % operator, so that mod(a, b) and a % b agree.
    return operators::binary("%", std::move(terms[0]), std::move(terms[1]), Scope::Texts::Printed);
}

// The number that a text begins with: 2025 for "2025-2026".
Decimal leadingNumber(Text text)
{
    const QStringView written = QStringView{text}.trimmed();
    // A leading minus makes this 1, so the scan starts after the sign but the sign stays in the
    // number.
    qsizetype end = written.startsWith(u'-');
    for (bool afterPoint = false; end < written.size(); ++end) {
        const bool isPoint = written[end] == u'.' || written[end] == u',';
        // The exchange gives false for the first point or comma and true for a second one, which
        // ends the number: "3.5.1" is cut to "3.5", and "12 kg" to "12".
        if (isPoint ? std::exchange(afterPoint, true) : !written[end].isDigit())
            break;
    }
    // What cannot be parsed as a number counts as 0.
    return Decimal::parse(written.first(end)).value_or(0);
}

std::vector<Function> numberFunctions()
{
    return {
        {"mod", "número, divisor", "El residuo de la división.", 2, 2, modulo},
        plainFunction("abs", "número", "El número sin su signo.",
                      [](Decimal number) { return number < 0 ? -number : number; }),
        plainFunction("int", "número", "La parte entera del número.",
                      [](Decimal number) { return number.truncated(0); }),
        plainFunction("round", "número, decimales", "Redondea el número.",
                      [](Decimal number, qint64 decimals) { return number.rounded(places(decimals)); }),
        plainFunction("val", "texto", "El número con que empieza el texto.", leadingNumber),
        plainFunction("str", "número, [ancho], [decimales]", "El número como texto, alineado a la derecha.",
                      [](Decimal number, std::optional<qint64> width, std::optional<qint64> decimals) {
                          // Without the optional arguments the width is 10 and there are no
                          // decimals, so str(7) is nine blanks and a 7. A number wider than the
                          // width is written whole, not cut.
                          return number.toString(places(decimals.value_or(0)))
                              .rightJustified(length(width.value_or(10)));
                      }),
        plainFunction("transform", "valor, [decimales]",
                      "El valor como texto; con decimales, un número se escribe así: 7,50.",
                      [](const Value& value, std::optional<qint64> decimals) {
                          return decimals ? value.number().toString(places(*decimals), u',') : value.text();
                      }),
    };
}

QString trimmedLeft(Text text)
{
    // Removes blanks only, so a leading tab or line break stays, whereas alltrim removes any white
    // space. A text of nothing but blanks gives an empty one.
    return text.mid(std::find_if(text.begin(), text.end(), [](QChar c) { return c != u' '; }) - text.begin());
}

QString trimmedRight(QString text)
{
    while (text.endsWith(u' '))
        text.chop(1);
    return text;
}

QString capitalised(Text text)
{
    // Everything is lowered first, so "MARÍA" becomes "María". A letter is raised only when no
    // letter or digit stands before it: "ana-luz" gives "Ana-Luz", while "3ro" stays as it is.
    QString result = text.toLower();
    for (qsizetype i = 0; i < result.size(); ++i)
        if (i == 0 || !result[i - 1].isLetterOrNumber())
            result[i] = result[i].toUpper();
    return result;
}

// So many halves of the fill go before the text.
template <int halves>
QString padded(Text text, qint64 width, const std::optional<QString>& fill)
{
    // Only the first character of the fill is used; without one, or with an empty one, it is a
    // blank.
    const QChar with = fill && !fill->isEmpty() ? fill->front() : QChar{u' '};
    const qint64 missing = std::max<qint64>(length(width) - text.size(), 0);
    // For padc('abc', 6, '*') the fill is 3, of which 3 * 1 / 2 = 1 goes before, giving "*abc**".
    // A text longer than the width has no fill and is cut on the right, whichever side is padded:
    // padl('12345', 3) gives "123".
    return (QString{missing * halves / 2, with} + text).leftJustified(length(width), with, true);
}

QString replaced(QString text, Text sought, Text replacement)
{
    // An empty text would match between all the characters.
    if (sought.isEmpty())
        return text;
    // Reckons the length before building the text: changing "X" to "--" in "aXbX" needs 4 + 2 * (2
    // - 1) = 6 characters.
    operators::checkLength(text.size() + text.count(sought) * (replacement.size() - sought.size()));
    return text.replace(sought, replacement);
}

QString repeated(Text text, qint64 times)
{
    // The count is checked by itself inside length(), and then the length of the whole result.
    operators::checkLength(text.size() * length(times));
    return text.repeated(length(times));
}

std::vector<Function> textFunctions()
{
    // left and right raise a negative count to 0, because QString would take it to mean the whole
    // text. at adds 1 to a position counted from 0, which also turns the -1 of a failed search
    // into 0.
    return {
        plainFunction("alltrim", "texto", "Quita los blancos de ambos lados.",
                      [](Text text) { return text.trimmed(); }),
        plainFunction("ltrim", "texto", "Quita los blancos del principio.", trimmedLeft),
        plainFunction("rtrim", "texto", "Quita los blancos del final.", trimmedRight),
        plainFunction("trim", "texto", "Quita los blancos del final.", trimmedRight),
        plainFunction("upper", "texto", "El texto en MAYÚSCULAS.", [](Text text) { return text.toUpper(); }),
        plainFunction("lower", "texto", "El texto en minúsculas.", [](Text text) { return text.toLower(); }),
        plainFunction("proper", "texto", "El texto Con Iniciales Mayúsculas.", capitalised),
        plainFunction("len", "texto", "Cuántos caracteres tiene el texto.",
                      [](Text text) { return text.size(); }),
        plainFunction("left", "texto, cantidad", "Los primeros caracteres del texto.",
                      [](Text text, qint64 count) { return text.left(std::max<qint64>(count, 0)); }),
        plainFunction("right", "texto, cantidad", "Los últimos caracteres del texto.",
                      [](Text text, qint64 count) { return text.right(std::max<qint64>(count, 0)); }),
        plainFunction("substr", "texto, desde, [cantidad]",
                      "Una parte del texto; el primer carácter es el 1.",
                      [](Text text, qint64 from, std::optional<qint64> count) {
                          // Callers count from 1 and mid from 0, so substr('abcdef', 3, 2) is
                          // mid(2, 2), "cd". Without a count the rest of the text is taken. A
                          // negative count is raised to 0, because mid would read it as everything
                          // to the end.
                          return text.mid(from - 1, std::max<qint64>(count.value_or(text.size()), 0));
                      }),
        plainFunction("at", "buscado, texto", "Dónde aparece lo buscado en el texto; 0 si no aparece.",
                      [](Text sought, Text text) { return sought.isEmpty() ? 0 : text.indexOf(sought) + 1; }),
        plainFunction("padl", "texto, ancho, [relleno]", "Rellena por la izquierda hasta el ancho.",
                      padded<2>),
        plainFunction("padc", "texto, ancho, [relleno]", "Rellena por ambos lados hasta el ancho.",
                      padded<1>),
        plainFunction("padr", "texto, ancho, [relleno]", "Rellena por la derecha hasta el ancho.", padded<0>),
        plainFunction("space", "cantidad", "Tantos blancos.",
                      [](qint64 count) { return repeated(" ", count); }),
        plainFunction("replicate", "texto, veces", "El texto repetido.", repeated),
        plainFunction("strtran", "texto, buscado, nuevo", "Cambia lo buscado por lo nuevo.", replaced),
        plainFunction("chr", "código", "El carácter de ese código; chr(10) empieza otra línea.",
                      [](qint64 code) {
                          // Code 13 gives the same line break as code 10.
                          return code == 13 ? QString{"\n"} : QString{QChar{static_cast<uchar>(code)}};
                      }),
    };
}

auto written(QStringView format)
{
    // The locale is fixed, so names of days and months come out in Spanish whatever the system's
    // language. The format is only a view, so it must outlive the function, as the literals passed
    // below do.
    return [format, spanish = QLocale{QLocale::Spanish, QLocale::Ecuador}](QDate date) {
        return spanish.toString(date, format);
    };
}

std::vector<Function> dateFunctions()
{
    // An invalid date formats as an empty text, which dtos fills to eight blanks, so that the
    // texts keep one width when they are joined for sorting. ctod accepts 5/3/2025 as well as
    // 05/03/2025, and gives an invalid date for a text that it cannot read.
    return {
        plainFunction("day", "fecha", "El día del mes.", [](QDate date) { return date.day(); }),
        plainFunction("month", "fecha", "El número del mes.", [](QDate date) { return date.month(); }),
        plainFunction("year", "fecha", "El año.", [](QDate date) { return date.year(); }),
        plainFunction("cdow", "fecha", "El nombre del día de la semana.", written(u"dddd")),
        plainFunction("cmonth", "fecha", "El nombre del mes.", written(u"MMMM")),
        plainFunction("dtoc", "fecha", "La fecha como texto: 31/12/2025.", written(u"dd/MM/yyyy")),
        plainFunction("fecha_larga", "fecha", "La fecha como texto: 31 de diciembre de 2025.",
                      written(u"d 'de' MMMM 'de' yyyy")),
        plainFunction("dtos", "fecha", "La fecha como texto para ordenar: 20251231.",
                      [](QDate date) { return date.toString(u"yyyyMMdd").leftJustified(8); }),
        plainFunction("ctod", "texto", "La fecha escrita en un texto como 31/12/2025.",
                      [](Text text) { return QDate::fromString(text.trimmed(), u"d/M/yyyy"); }),
    };
}

} // namespace

std::vector<Function> standardFunctions()
{
    std::vector<Function> all;
    // Each family builds its vector anew, so its functions can be moved out.
    for (const auto family : {logicFunctions, numberFunctions, textFunctions, dateFunctions})
        for (Function& function : family())
            all.push_back(std::move(function));
    return all;
}

} // namespace tavorin
