#pragma once

#include <QString>

#include <array>
#include <compare>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

namespace tavorin {

// An exact decimal number: a coefficient of up to 37 digits times a power of ten. It holds every
// number that a field of a table can (20 characters, up to 18 decimals), every double of a memory
// file digit for digit, and whatever a user types. Sums, differences and products are exact while
// they fit in 37 digits; a quotient is cut toward zero after its 36th digit. A result too large to
// hold, or a division by zero, is an Error.
class Decimal {
public:
    static constexpr int digits = 37;        // of the coefficient, at most
    static constexpr int places = 18;        // the most decimals that a field holds, or a text shows
    static constexpr int largestPlace = 309; // what a double holds: numbers below 10^309

    constexpr Decimal() = default;
    constexpr Decimal(std::integral auto whole) : Decimal{static_cast<std::int64_t>(whole), 0} {}
    Decimal(bool) = delete;

    // The number `units` times 10 to the minus `decimals`: fromUnits(765, 2) is 7.65.
    static constexpr Decimal fromUnits(std::int64_t units, int decimals) { return {units, -decimals}; }

    // Reads "7", " -0.50" or "7,5". Blank is 0; anything else, or a number of 10^309 or more, is
    // nothing. Digits past the 37th are cut.
    static constexpr std::optional<Decimal> parse(std::string_view text);
    static std::optional<Decimal> parse(QStringView text);
    // Also reads an exponent, as other programs write where a field is too narrow: "1.234E+12".
    static std::optional<Decimal> parseWithExponent(std::string_view text);

    // Only for file formats that store doubles: the shortest decimal that reads back as the same
    // double, so that a value read and written again keeps its bytes. Infinities and NaN are nothing.
    static std::optional<Decimal> fromDouble(double number);
    double toDouble() const; // the double nearest to the number

    // The number times 10 to the `decimals`, cut toward zero; an Error when it needs more than 64 bits.
    constexpr std::int64_t units(int decimals) const;
    constexpr std::int64_t whole() const { return units(0); }

    // The same, when it fits T: 42949681.00 in hundredths is nothing for an int, never another number.
    template <std::integral T>
    constexpr std::optional<T> unitsAs(int decimals) const;
    template <std::integral T>
    constexpr std::optional<T> wholeAs() const
    {
        return unitsAs<T>(0);
    }

    Decimal truncated(int decimals) const; // toward zero
    Decimal rounded(int decimals) const;   // half away from zero

    QString toString() const;                                 // as few decimals as it needs
    QString toString(int decimals, QChar point = u'.') const; // rounded
    std::string toDigits() const;                             // toString() in bytes, for files
    std::string toDigits(int decimals) const;                 // "-7.65", with exactly that many decimals

    // A key whose bytes sort as the numbers do. Every number gives the same length.
    std::string sortKey() const;

    constexpr bool operator==(const Decimal&) const = default;
    friend constexpr std::strong_ordering operator<=>(const Decimal& a, const Decimal& b)
    {
        return compare(a, b);
    }
    constexpr Decimal operator-() const { return {-coefficient_, exponent_, Normal{}}; }
    friend Decimal operator+(Decimal a, Decimal b);
    friend Decimal operator-(Decimal a, Decimal b) { return a + -b; }
    friend Decimal operator*(Decimal a, Decimal b);
    friend Decimal operator/(Decimal a, Decimal b);
    friend Decimal operator%(Decimal a, Decimal b); // has the sign of `a`, as a cut quotient leaves it
    Decimal& operator+=(Decimal other) { return *this = *this + other; }
    Decimal& operator-=(Decimal other) { return *this = *this - other; }

    __extension__ using Coefficient = __int128;
    constexpr Coefficient coefficient() const { return coefficient_; }
    constexpr int exponent() const { return exponent_; }

    // The coefficient is cut toward zero to `digits` digits.
    static Decimal of(Coefficient coefficient, int exponent);

private:
    struct Normal {};

    constexpr Decimal(Coefficient coefficient, int exponent);
    constexpr Decimal(Coefficient coefficient, int exponent, Normal)
        : coefficient_{coefficient}, exponent_{coefficient == 0 ? 0 : exponent}
    {}

    // 10 to the n, for n from 0 to 38.
    static constexpr std::array<Coefficient, 39> powers = [] {
        std::array<Coefficient, 39> table{1};
        for (std::size_t n = 1; n < table.size(); ++n)
            table[n] = table[n - 1] * 10;
        return table;
    }();
    static constexpr Coefficient power(int n) { return powers[static_cast<std::size_t>(n)]; }
    static constexpr int digitCount(Coefficient magnitude)
    {
        int count = 1;
        while (count < 39 && magnitude >= powers[static_cast<std::size_t>(count)])
            ++count;
        return count;
    }
    static constexpr std::strong_ordering compare(const Decimal& a, const Decimal& b);
    [[noreturn]] static void overflow();

    // No trailing zeros, so that one number has one form; 0 has the exponent 0.
    Coefficient coefficient_ = 0;
    int exponent_ = 0;
};

constexpr Decimal::Decimal(Coefficient coefficient, int exponent)
{
    if (coefficient == 0)
        return;
    // The usual number fits a machine word, whose division is far cheaper.
    if (coefficient >= INT64_MIN && coefficient <= INT64_MAX) {
        auto small = static_cast<std::int64_t>(coefficient);
        while (small % 10 == 0) {
            small /= 10;
            ++exponent;
        }
        coefficient_ = small;
        exponent_ = exponent;
        return;
    }
    while (coefficient % 10 == 0) {
        coefficient /= 10;
        ++exponent;
    }
    coefficient_ = coefficient;
    exponent_ = exponent;
}

constexpr std::strong_ordering Decimal::compare(const Decimal& a, const Decimal& b)
{
    const int signA = (a.coefficient_ > 0) - (a.coefficient_ < 0);
    const int signB = (b.coefficient_ > 0) - (b.coefficient_ < 0);
    if (signA != signB || signA == 0)
        return signA <=> signB;
    const Coefficient magnitudeA = a.coefficient_ < 0 ? -a.coefficient_ : a.coefficient_;
    const Coefficient magnitudeB = b.coefficient_ < 0 ? -b.coefficient_ : b.coefficient_;
    const int digitsA = digitCount(magnitudeA), digitsB = digitCount(magnitudeB);
    // The place of the first digit decides; where it is the same, the coefficients are lined up.
    std::strong_ordering bySize = a.exponent_ + digitsA <=> b.exponent_ + digitsB;
    if (bySize == 0) {
        const Coefficient alignedA = digitsA < digitsB ? magnitudeA * power(digitsB - digitsA) : magnitudeA;
        const Coefficient alignedB = digitsB < digitsA ? magnitudeB * power(digitsA - digitsB) : magnitudeB;
        bySize = alignedA <=> alignedB;
    }
    return signA > 0 ? bySize : 0 <=> bySize;
}

constexpr std::int64_t Decimal::units(int decimals) const
{
    Coefficient result = coefficient_;
    for (int shift = exponent_ + decimals; shift < 0 && result != 0; ++shift)
        result /= 10;
    for (int shift = exponent_ + decimals; shift > 0 && result != 0; --shift) {
        if (result > INT64_MAX / 10 || result < -INT64_MAX / 10)
            overflow();
        result *= 10;
    }
    if (result > INT64_MAX || result < -INT64_MAX)
        overflow();
    return static_cast<std::int64_t>(result);
}

template <std::integral T>
constexpr std::optional<T> Decimal::unitsAs(int decimals) const
{
    constexpr auto lowest = static_cast<Coefficient>(std::numeric_limits<T>::min());
    constexpr auto highest = static_cast<Coefficient>(std::numeric_limits<T>::max());
    Coefficient result = coefficient_;
    for (int shift = exponent_ + decimals; shift < 0 && result != 0; ++shift)
        result /= 10;
    for (int shift = exponent_ + decimals; shift > 0 && result != 0; --shift) {
        if (result > highest || result < lowest)
            return std::nullopt;
        result *= 10;
    }
    if (result > highest || result < lowest)
        return std::nullopt;
    return static_cast<T>(result);
}

constexpr std::optional<Decimal> Decimal::parse(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+'))
        text.remove_prefix(1);

    // The digits gather in a machine word where the usual field's few fit one.
    const auto read = [&]<class Whole>(Whole whole) -> std::optional<Decimal> {
        int exponent = 0;
        int kept = 0;
        bool afterPoint = false;
        for (const char c : text) {
            if ((c == '.' || c == ',') && !afterPoint) {
                afterPoint = true;
                continue;
            }
            if (c < '0' || c > '9')
                return std::nullopt;
            if (kept < digits) {
                whole = whole * 10 + static_cast<Whole>(c - '0');
                kept += whole != 0;
                exponent -= afterPoint;
            } else if (!afterPoint) {
                ++exponent; // past the digits that are kept, a whole part still counts its places
            }
            if (!afterPoint && kept + exponent > largestPlace)
                return std::nullopt;
        }
        const auto coefficient = static_cast<Coefficient>(whole);
        return Decimal{negative ? -coefficient : coefficient, exponent};
    };
    return text.size() <= 18 ? read(std::uint64_t{0}) : read(Coefficient{0});
}

// 365.2421_dec, read digit by digit.
consteval Decimal operator""_dec(const char* digits)
{
    return Decimal::parse(std::string_view{digits}).value();
}

} // namespace tavorin
