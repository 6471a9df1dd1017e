#include "platform/base/decimal.h"

#include "platform/base/error.h"

#include <QtEndian>

#include <charconv>
#include <cmath>

namespace tavorin {

namespace {

using Coefficient = Decimal::Coefficient;
__extension__ using Unsigned = unsigned __int128;

constexpr int smallestExponent = -400; // below the smallest double
constexpr Unsigned lowHalf = ~std::uint64_t{0};

// An unsigned number of 256 bits, for products and the dividends of quotients.
struct Wide {
    Unsigned high = 0;
    Unsigned low = 0;
};

// Past the table, the powers wrap as unsigned numbers do, which the callers allow for.
Unsigned power(int n)
{
    constexpr auto table = [] {
        std::array<Unsigned, 39> powers{1};
        for (std::size_t i = 1; i < powers.size(); ++i)
            powers[i] = powers[i - 1] * 10;
        return powers;
    }();
    if (n >= 0 && n < std::ssize(table))
        return table[static_cast<std::size_t>(n)];
    Unsigned result = 1;
    while (n-- > 0)
        result *= 10;
    return result;
}

int digitCount(Unsigned magnitude)
{
    int count = 1;
    for (Unsigned next = 10; count < 39 && magnitude >= next; next *= 10)
        ++count;
    return count;
}

Unsigned magnitudeOf(Coefficient coefficient)
{
    return coefficient < 0 ? -static_cast<Unsigned>(coefficient) : static_cast<Unsigned>(coefficient);
}

Wide product(Unsigned a, Unsigned b)
{
    const Unsigned a0 = a & lowHalf, a1 = a >> 64, b0 = b & lowHalf, b1 = b >> 64;
    const Unsigned p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
    const Unsigned middle = (p00 >> 64) + (p01 & lowHalf) + (p10 & lowHalf);
    return {p11 + (p01 >> 64) + (p10 >> 64) + (middle >> 64), (middle << 64) | (p00 & lowHalf)};
}

// The quotient, cut, of a dividend whose quotient fits in 128 bits (its high half is below the divisor).
Unsigned quotient(Wide dividend, Unsigned divisor)
{
    if (dividend.high == 0)
        return dividend.low / divisor;
    Unsigned rest = dividend.high;
    Unsigned result = 0;
    for (int bit = 127; bit >= 0; --bit) {
        const bool carried = rest >> 127;
        rest = rest << 1 | (dividend.low >> bit & 1);
        if (carried || rest >= divisor) {
            rest -= divisor;
            result |= Unsigned{1} << bit;
        }
    }
    return result;
}

// Cuts a wide magnitude toward zero to the digits that a Decimal keeps.
Decimal fromWide(bool negative, Wide magnitude, int exponent)
{
    if (magnitude.high != 0) {
        int dropped = 1;
        while (magnitude.high >= power(dropped))
            ++dropped;
        magnitude.low = quotient(magnitude, power(dropped));
        exponent += dropped;
    }
    Unsigned kept = magnitude.low;
    while (kept >= power(Decimal::digits)) {
        kept /= 10;
        ++exponent;
    }
    const auto coefficient = static_cast<Coefficient>(kept);
    return Decimal::of(negative ? -coefficient : coefficient, exponent);
}

std::string digitsOf(Unsigned magnitude)
{
    // From the last digit backwards; the wide division only while the number needs it.
    char text[40];
    char* first = std::end(text);
    for (; magnitude > UINT64_MAX; magnitude /= 10)
        *--first = static_cast<char>('0' + static_cast<int>(magnitude % 10));
    auto rest = static_cast<std::uint64_t>(magnitude);
    do {
        *--first = static_cast<char>('0' + static_cast<int>(rest % 10));
        rest /= 10;
    } while (rest != 0);
    return {first, std::end(text)};
}

} // namespace

void Decimal::overflow()
{
    throw Error{"Desbordamiento numérico.", ErrorCode::Overflow};
}

Decimal Decimal::of(Coefficient coefficient, int exponent)
{
    Unsigned magnitude = magnitudeOf(coefficient);
    while (magnitude >= power(digits)) {
        magnitude /= 10;
        ++exponent;
    }
    if (magnitude == 0 || exponent < smallestExponent)
        return {};
    if (exponent + digitCount(magnitude) > largestPlace)
        overflow();
    const auto kept = static_cast<Coefficient>(magnitude);
    return Decimal{coefficient < 0 ? -kept : kept, exponent};
}

std::optional<Decimal> Decimal::parse(QStringView text)
{
    const QByteArray bytes = text.toLatin1();
    return parse(std::string_view{bytes.constData(), static_cast<std::size_t>(bytes.size())});
}

std::optional<Decimal> Decimal::parseWithExponent(std::string_view text)
{
    const std::size_t mark = text.find_first_of("Ee");
    if (mark == std::string_view::npos)
        return parse(text);
    std::string_view power = text.substr(mark + 1);
    while (!power.empty() && power.back() == ' ')
        power.remove_suffix(1);
    if (power.starts_with('+'))
        power.remove_prefix(1);
    int shift = 0;
    const auto [end, error] = std::from_chars(power.data(), power.data() + power.size(), shift);
    const std::optional<Decimal> mantissa = parse(text.substr(0, mark));
    if (error != std::errc{} || end != power.data() + power.size() || !mantissa || std::abs(shift) > 1000
        || (mantissa->coefficient_ != 0
            && mantissa->exponent_ + shift + digitCount(magnitudeOf(mantissa->coefficient_)) > largestPlace))
        return std::nullopt;
    return of(mantissa->coefficient_, mantissa->exponent_ + shift);
}

std::optional<Decimal> Decimal::fromDouble(double number)
{
    if (!std::isfinite(number))
        return std::nullopt;
    // The shortest form that reads back as the same double, as "-1.2345e-05".
    char text[64];
    const auto written = std::to_chars(text, text + sizeof text, number, std::chars_format::scientific);
    std::string mantissa{text, written.ptr};
    const std::size_t mark = mantissa.find('e');
    int shift = 0;
    std::from_chars(text + mark + (text[mark + 1] == '+' ? 2 : 1), written.ptr, shift);
    mantissa.resize(mark);
    if (const std::size_t point = mantissa.find('.'); point != std::string::npos) {
        shift -= static_cast<int>(mantissa.size() - point - 1);
        mantissa.erase(point, 1);
    }
    return of(parse(mantissa)->coefficient_, shift);
}

double Decimal::toDouble() const
{
    const std::string text = digitsOf(magnitudeOf(coefficient_)) + 'e' + std::to_string(exponent_);
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error == std::errc::result_out_of_range)
        number = exponent_ > 0 ? HUGE_VAL : 0.0;
    return coefficient_ < 0 ? -number : number;
}

Decimal Decimal::truncated(int decimals) const
{
    const int dropped = -decimals - exponent_;
    if (dropped <= 0)
        return *this;
    if (dropped > digits)
        return {};
    return Decimal{coefficient_ / static_cast<Coefficient>(power(dropped)), -decimals};
}

Decimal Decimal::rounded(int decimals) const
{
    const int dropped = -decimals - exponent_;
    if (dropped <= 0)
        return *this;
    if (dropped > digits)
        return {};
    const Unsigned half = 5 * power(dropped - 1);
    const Unsigned magnitude = magnitudeOf(coefficient_);
    // In a machine word where the sum fits one, whose division is far cheaper.
    const Unsigned kept = dropped <= 19 && magnitude <= lowHalf - half
                              ? Unsigned{static_cast<std::uint64_t>(magnitude + half)
                                         / static_cast<std::uint64_t>(power(dropped))}
                              : (magnitude + half) / power(dropped);
    const auto coefficient = static_cast<Coefficient>(kept);
    return of(coefficient_ < 0 ? -coefficient : coefficient, -decimals);
}

QString Decimal::toString() const
{
    return QString::fromLatin1(toDigits());
}

QString Decimal::toString(int decimals, QChar point) const
{
    QString text = QString::fromLatin1(toDigits(decimals));
    if (decimals > 0 && point != u'.')
        text[text.size() - decimals - 1] = point;
    return text;
}

std::string Decimal::toDigits() const
{
    return toDigits(std::max(0, -exponent_));
}

std::string Decimal::toDigits(int decimals) const
{
    decimals = std::max(decimals, 0);
    const Decimal shown = rounded(decimals);
    const int fraction = std::max(0, -shown.exponent_);
    if (shown.exponent_ > 0 || decimals > places) {
        std::string text = digitsOf(magnitudeOf(shown.coefficient_));
        if (shown.exponent_ > 0)
            text.append(shown.exponent_, '0');
        // The decimals that the number has, then zeros up to those asked for.
        if (std::ssize(text) <= fraction)
            text.insert(0, fraction - text.size() + 1, '0');
        if (decimals > 0)
            text.insert(text.size() - fraction, 1, '.').append(decimals - fraction, '0');
        return shown < 0 ? '-' + text : text;
    }

    // Backwards from the end: the zeros that the number's decimals lack, its decimals, the point,
    // at least one whole digit and the sign. The wide division only while the number needs it.
    char text[digits + places + 4];
    char* const end = std::end(text);
    char* first = end - (decimals - fraction);
    std::fill(first, end, '0');
    int written = 0;
    const auto put = [&](int digit) {
        if (written++ == fraction && decimals > 0)
            *--first = '.';
        *--first = static_cast<char>('0' + digit);
    };
    Unsigned magnitude = magnitudeOf(shown.coefficient_);
    for (; magnitude > UINT64_MAX; magnitude /= 10)
        put(static_cast<int>(magnitude % 10));
    auto rest = static_cast<std::uint64_t>(magnitude);
    do {
        put(static_cast<int>(rest % 10));
        rest /= 10;
    } while (rest != 0 || written <= fraction);
    if (shown.coefficient_ < 0)
        *--first = '-';
    return {first, end};
}

std::string Decimal::sortKey() const
{
    // A class byte, the place of the first digit, and the digits lined up to the left; a negative
    // number has all but the class byte turned over, so that a larger size sorts first.
    std::string key(21, '\0');
    key[0] = static_cast<char>(coefficient_ < 0 ? 0 : coefficient_ == 0 ? 1 : 2);
    if (coefficient_ == 0)
        return key;
    const Unsigned magnitude = magnitudeOf(coefficient_);
    const int count = digitCount(magnitude);
    qToBigEndian(static_cast<quint32>(exponent_ + count) ^ 0x8000'0000u, key.data() + 1);
    const Unsigned lined = magnitude * power(digits - count);
    qToBigEndian(static_cast<quint64>(lined >> 64), key.data() + 5);
    qToBigEndian(static_cast<quint64>(lined), key.data() + 13);
    if (coefficient_ < 0)
        std::for_each(key.begin() + 1, key.end(), [](char& c) { c = static_cast<char>(~c); });
    return key;
}

Decimal operator+(Decimal a, Decimal b)
{
    if (a.coefficient_ == 0)
        return b;
    if (b.coefficient_ == 0)
        return a;
    if (a.exponent_ < b.exponent_)
        std::swap(a, b);
    // `a` has the higher exponent: its coefficient is lined up with that of `b`, as far as the
    // digits allow; the digits of `b` beyond them are cut.
    const int shift = a.exponent_ - b.exponent_;
    const int room = Decimal::digits - digitCount(magnitudeOf(a.coefficient_));
    if (shift <= room)
        return Decimal::of(a.coefficient_ * static_cast<Coefficient>(power(shift)) + b.coefficient_,
                           b.exponent_);
    const int cut = shift - room;
    const Coefficient rest =
        cut > Decimal::digits ? 0 : b.coefficient_ / static_cast<Coefficient>(power(cut));
    return Decimal::of(a.coefficient_ * static_cast<Coefficient>(power(room)) + rest, a.exponent_ - room);
}

Decimal operator*(Decimal a, Decimal b)
{
    return fromWide((a.coefficient_ < 0) != (b.coefficient_ < 0),
                    product(magnitudeOf(a.coefficient_), magnitudeOf(b.coefficient_)),
                    a.exponent_ + b.exponent_);
}

Decimal operator/(Decimal a, Decimal b)
{
    if (b.coefficient_ == 0)
        throw Error{"No se puede dividir por cero.", ErrorCode::Overflow};
    if (a.coefficient_ == 0)
        return {};
    // The dividend is widened so that the quotient has 36 or 37 digits.
    const Unsigned dividend = magnitudeOf(a.coefficient_), divisor = magnitudeOf(b.coefficient_);
    const int filled = Decimal::digits - digitCount(dividend);
    const int more = digitCount(divisor) - 1;
    const Wide widened = product(dividend * power(filled), power(more));
    return fromWide((a.coefficient_ < 0) != (b.coefficient_ < 0), Wide{0, quotient(widened, divisor)},
                    a.exponent_ - filled - more - b.exponent_);
}

Decimal operator%(Decimal a, Decimal b)
{
    if (b.coefficient_ == 0)
        throw Error{"No se puede dividir por cero.", ErrorCode::Overflow};
    const int exponent = std::min(a.exponent_, b.exponent_);
    const int shiftA = a.exponent_ - exponent, shiftB = b.exponent_ - exponent;
    if (digitCount(magnitudeOf(a.coefficient_)) + shiftA <= Decimal::digits
        && digitCount(magnitudeOf(b.coefficient_)) + shiftB <= Decimal::digits)
        return Decimal::of(a.coefficient_ * static_cast<Coefficient>(power(shiftA))
                               % (b.coefficient_ * static_cast<Coefficient>(power(shiftB))),
                           exponent);
    return a - b * (a / b).truncated(0);
}

} // namespace tavorin
