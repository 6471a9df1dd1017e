/*
 * Spells whole and decimal numbers as Spanish words by splitting them recursively. NtoL takes off
 * the sign, works out from the currency whether the number is feminine, and hands the whole part
 * and the decimals to a Speller, while pntol spells a bare whole number. Speller needs a number
 * that is not negative, which both callers ensure by putting "menos " in front and calling
 * themselves with the sign turned.
 */
#include "core/rules/number_words.h"

namespace tavorin {

namespace {

// Indexed by the number itself, 0 to 20. The empty word for 0 is why NtoL writes "cero" itself.
constexpr const char* units[] = {"",          "uno",        "dos",     "tres",   "cuatro",    "cinco",
                                 "seis",      "siete",      "ocho",    "nueve",  "diez",      "once",
                                 "doce",      "trece",      "catorce", "quince", "dieciseis", "diecisiete",
                                 "dieciocho", "diecinueve", "veinte"};
constexpr const char* tensFromTwenty[] = {"veint",  "treint", "cuarent", "cincuent",
                                          "sesent", "setent", "ochent",  "novent"};
constexpr const char* hundredsFromTwo[] = {"doscient",  "trescient", "cuatrocient", "quinient",
                                           "seiscient", "setecient", "ochocient",   "novecient"};

struct LargeUnit {
    std::int64_t worth;
    // Replaces count and unit together, so 1000 is "mil" with no "un" before it; many follows a
    // spelled count.
    const char* one;
    const char* many;
    bool restAgrees; // after several of them
};

constexpr LargeUnit largeUnits[] = {{1'000'000'000'000, "un billon", "billones", false},
                                    {1'000'000, "un millon", "millones", true},
                                    {1000, "mil", "mil", true}};

struct Speller {
    bool feminine = false;
    bool joined = false;

    // Where a number agrees with a feminine word, one is "una".
    QString words(std::int64_t number, bool agrees) const
    {
        // The units run from largest to smallest, so the first that fits takes the biggest part.
        // For 45201, 45 is spelled before "mil" and 201 goes on as the rest: "cuarenta y cinco mil
        // doscientos uno", or "doscientas una" with "libras/libra".
        for (const auto& [worth, one, many, restAgrees] : largeUnits) {
            if (number >= 2 * worth)
                return followed(words(number / worth, true) + u' ' + many, number % worth,
                                agrees && restAgrees);
            if (number >= worth)
                return followed(one, number - worth, agrees);
        }
        if (number >= 100)
            return followed(hundreds(number), number % 100, agrees);
        if (number > 20)
            return tens(number, agrees);
        return number == 1 && agrees && feminine ? "una" : units[number];
    }

    // A rest of 0 ends the number here, so no blank trails after a round one such as "un millon".
    QString followed(const QString& head, std::int64_t rest, bool agrees) const
    {
        return rest == 0 ? head : head + u' ' + words(rest, agrees);
    }

    QString hundreds(std::int64_t number) const
    {
        // Exactly 100 is "cien", also as a count in "cien mil"; 101 to 199 begin with "ciento".
        if (number < 200)
            return number == 100 ? "cien" : "ciento";
        return QString{hundredsFromTwo[number / 100 - 2]} + (feminine ? "as" : "os");
    }

    // Takes 21 to 99, as 20 is found among the units. The stem for 35 is at 35 / 10 - 2 = 1,
    // giving "treinta y cinco", or "treinticinco" when joined.
    QString tens(std::int64_t number, bool agrees) const
    {
        const QString stem = tensFromTwenty[number / 10 - 2];
        if (number % 10 == 0)
            return stem + u'a';
        return stem + (number < 30 || joined ? "i" : "a y ") + words(number % 10, agrees);
    }
};

} // namespace

QString NtoL(Decimal number, const NumberStyle& style)
{
    if (number < 0)
        return "menos " + NtoL(-number, style);
    // With one word and no slash, the first and the last section are the same, so it serves as
    // both plural and singular.
    const QString plural = style.currency.section(u'/', 0, 0);
    const QString singular = style.currency.section(u'/', -1);
    const Speller speller{plural.endsWith(u"as") || singular.endsWith(u'a'), style.joined};

    const std::int64_t whole = number.whole();
    QString text = whole == 0 ? "cero " : speller.words(whole, !style.currency.isEmpty()) + u' ';
    if (!style.currency.isEmpty())
        text += (whole == 1 ? singular : plural) + u' ';

    // The fraction becomes a whole number: 7.05 leaves 0.05, times 100 is 5, and being below 10 it
    // is worded "coma cero cinco". A fraction of 0 adds nothing.
    const std::int64_t decimals = ((number - whole) * (style.decimals == 2 ? 100 : 1000)).whole();
    if (decimals > 0)
        text += (decimals < 10 ? "coma cero " : "coma ") + speller.words(decimals, true);
    return text;
}

QString NtoL(Grade grade)
{
    return NtoL(grade.decimal());
}

QString pntol(std::int64_t whole)
{
    return whole < 0 ? "menos " + pntol(-whole) : Speller{}.words(whole, false);
}

} // namespace tavorin
