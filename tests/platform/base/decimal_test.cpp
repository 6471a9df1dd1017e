/*
 * Checks an exact decimal number from both ends: text, units and doubles go in, and text, doubles,
 * comparisons and sort keys come out. Text is read in two ways with different rules, since `parse`
 * refuses an exponent that `parseWithExponent` takes. Failure has two forms as well: the readers
 * answer nullopt, while arithmetic past the limits and `whole` throw an Error.
 */
#include "platform/base/error.h"
#include "support/printers.h"

#include <cstring>

namespace tavorin {

TEST(Decimal, ReadsWhatFilesAndFingersWrite)
{
    // Leading blanks are skipped, a comma reads as a point, and blanks alone count as zero, while
    // stray signs or a second point give nullopt. `fromUnits(765, 2)` is 765 hundredths, so 7.65.
    const std::pair<std::string_view, std::optional<Decimal>> cases[] = {
        {"  7.65", Decimal::fromUnits(765, 2)},
        {"7,5", Decimal::fromUnits(75, 1)},
        {" -.5", Decimal::fromUnits(-5, 1)},
        {"     ", 0},
        {"*****", std::nullopt},
        {"1.2.3", std::nullopt},
        {"1e5", std::nullopt},
        {"3.14159265", Decimal::fromUnits(314'159'265, 8)},
        {"0.123456789012345678", Decimal::fromUnits(123'456'789'012'345'678, 18)},
    };
    for (const auto& [text, number] : cases)
        EXPECT_EQ(Decimal::parse(text), number) << text;
}

// Every digit that a field of 20 characters holds comes back as it was, whatever the width of the
// whole part or the number of decimals.
TEST(Decimal, KeepsEveryDigitOfAWideField)
{
    for (const std::string_view text :
         {"99999999999999999999", "-9999999999999999999", "12345678901234567.89", "0.123456789012345678",
          "-0.12345678901234567", "9000000000000.5", "3.14159265", "0.00000000000000001"}) {
        const Decimal number = Decimal::parse(text).value();
        // A text without a point asks for 0 decimals, and "9000000000000.5" asks for 1. The call
        // without an argument must find the same count from the number itself.
        const std::string_view decimals = text.find('.') == text.npos ? "" : text.substr(text.find('.') + 1);
        EXPECT_EQ(number.toDigits(static_cast<int>(decimals.size())), text);
        EXPECT_EQ(number.toDigits(), text);
    }
    EXPECT_EQ(Decimal::parseWithExponent("1.234E+12"), 1'234'000'000'000);
    EXPECT_EQ(Decimal::parseWithExponent("-5e-3"), -0.005_dec);
    EXPECT_EQ(Decimal::parseWithExponent("1.2E"), std::nullopt);
}

// Numbers that fit a machine word and numbers past it are kept and rounded alike.
TEST(Decimal, RoundsAlikeOnEitherSideOfAMachineWord)
{
    // Halves round away from zero on both sides of it. 184467440737095516.15 is
    // 18446744073709551615 hundredths, the largest unsigned 64-bit value, so adding 5 to round it
    // would wrap around. A result that rounds to nothing loses its sign: -0.004 shows as 0.00.
    for (const auto& [text, decimals, shown] : std::vector<std::tuple<std::string_view, int, std::string>>{
             {"92233720368547758070", 0, "92233720368547758070"}, // a trailing zero past the word
             {"-9223372036854775808.0", 0, "-9223372036854775808"},
             {"184467440737095516.15", 1, "184467440737095516.2"}, // the sum no longer fits
             {"184467440737095516.05", 1, "184467440737095516.1"},
             {"-184467440737095516.15", 1, "-184467440737095516.2"},
             {"9.9999999999999999995", 18, "10.000000000000000000"},
             {"0.995", 2, "1.00"},
             {"6.125", 2, "6.13"},
             {"-6.124", 2, "-6.12"},
             {"7", 2, "7.00"}, // zeros for the decimals that the number lacks
             {"0.05", 3, "0.050"},
             {"-0.07", 2, "-0.07"},
             {"-0.004", 2, "0.00"},
             {"12.5", 0, "13"},
             {"0", 1, "0.0"}}) {
        EXPECT_EQ(Decimal::parse(text).value().toDigits(decimals), shown) << text;
    }
}

// A double from a file comes back as the very same bits, and reads as the decimal that it shows.
TEST(Decimal, KeepsADoubleBitForBit)
{
    for (const double number : {0.1, 0.30000000000000004, 3.141592653589793, -1e-300, 1.7976931348623157e308,
                                9e12, 123456789.123456789, 5e-324, 1.0 / 3, -0.0, 8027846523.0}) {
        const Decimal decimal = Decimal::fromDouble(number).value();
        const double back = decimal.toDouble();
        // Bits are compared because `==` takes -0.0 and 0.0 for equal. The right side is false
        // only for -0.0: the decimal has no negative zero, so that one double must come back with
        // other bits.
        EXPECT_EQ(std::memcmp(&back, &number, sizeof back) == 0, number != 0 || !std::signbit(number))
            << number;
    }
    EXPECT_EQ(Decimal::fromDouble(0.1), 0.1_dec);
    EXPECT_EQ(Decimal::fromDouble(9e12), 9'000'000'000'000);
    EXPECT_EQ(Decimal::fromDouble(std::nan("")), std::nullopt);
}

TEST(Decimal, IsExactWhereADoubleIsNot)
{
    // The sum is exactly 24.60 and its third exactly 8.20, so cutting to two decimals finds no
    // lost tail that would turn it into 8.19.
    EXPECT_EQ(((8.20_dec + 8.20_dec + 8.20_dec) / 3).truncated(2), 8.20_dec);
    EXPECT_EQ((-7.659_dec).truncated(2), -7.65_dec);
    EXPECT_EQ((1.005_dec).toString(2, u','), "1,01");
    EXPECT_EQ((-0.004_dec).toString(2), "0.00");
    EXPECT_EQ((-0.50_dec).toString(), "-0.5");
    EXPECT_EQ(0.1_dec + 0.2_dec, 0.3_dec);
    // An endless quotient is cut after a finite number of digits, so multiplying back falls just
    // short of 25 and is not rounded up to it.
    EXPECT_EQ(Decimal{25} / 3 * 3, Decimal::parse("24.999999999999999999999999999999999999"));
    EXPECT_EQ(Decimal{1} / 8, 0.125_dec);
    EXPECT_EQ(7.65_dec * 0.8_dec, 6.12_dec);
    EXPECT_EQ(Decimal::parse("99999999999999999999").value() + 0.01_dec,
              Decimal::parse("99999999999999999999.01"));
    EXPECT_EQ(Decimal{7} % 2, 1);
    // The remainder keeps the sign of the dividend: -7.5 is -3 times 2, less 1.5.
    EXPECT_EQ(-7.5_dec % 2, -1.5_dec);
    EXPECT_EQ((9.995_dec).rounded(2), 10);
    EXPECT_EQ((-2.5_dec).rounded(0), -3);
}

TEST(Decimal, OrdersAsNumbersDoAndSoDoItsKeys)
{
    // The values must stay in rising order, because each is compared only with its neighbour.
    const Decimal ordered[] = {Decimal::parse("-99999999999999999999").value(),
                               -1000,
                               -7.65_dec,
                               -0.001_dec,
                               0,
                               0.000000000000000001_dec,
                               0.5_dec,
                               7.649_dec,
                               7.65_dec,
                               10,
                               9'000'000'000'000,
                               Decimal::parse("99999999999999999999").value()};
    for (std::size_t i = 0; i + 1 < std::size(ordered); ++i) {
        EXPECT_LT(ordered[i], ordered[i + 1]) << i;
        EXPECT_GT(-ordered[i], -ordered[i + 1]) << i;
        EXPECT_LT(ordered[i].sortKey(), ordered[i + 1].sortKey()) << i;
    }
    EXPECT_EQ(Decimal::fromUnits(820, 2), 8.2_dec);
    // 820 hundredths and 8.2 are one number with different scales. Their keys must match too, or
    // equal numbers would sort apart.
    EXPECT_EQ(Decimal::fromUnits(820, 2).sortKey(), (8.2_dec).sortKey());
}

TEST(Decimal, RefusesWhatItCannotHold)
{
    EXPECT_THROW(Decimal{1} / 0, Error);
    EXPECT_THROW(Decimal{1} % 0, Error);
    const Decimal huge = Decimal::parseWithExponent("1e300").value();
    EXPECT_THROW(huge * huge, Error);
    EXPECT_EQ(Decimal::parseWithExponent("1e309"), std::nullopt);
    // A fraction after 309 nines must not change the outcome, whereas 1 followed by 309 zeros has
    // one digit more and is refused.
    EXPECT_EQ(Decimal::parse(std::string(309, '9') + ".5"), Decimal::parse(std::string(309, '9')));
    EXPECT_EQ(Decimal::parse('1' + std::string(309, '0')), std::nullopt);
    EXPECT_THROW(Decimal::parse("99999999999999999999").value().whole(), Error);
}

} // namespace tavorin
