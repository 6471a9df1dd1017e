#pragma once

#include <QString>

#include <compare>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string_view>

namespace tavorin {

// An exact decimal number of up to six places. Products and quotients are cut at the sixth place;
// a result that does not fit, or a division by zero, is an Error.
class Decimal {
public:
    static constexpr int places = 6;
    static constexpr std::int64_t one = 1'000'000;

    constexpr Decimal() = default;
    constexpr Decimal(std::integral auto whole) : millionths_{static_cast<std::int64_t>(whole) * one} {}
    Decimal(bool) = delete;

    static constexpr Decimal fromMillionths(std::int64_t millionths)
    {
        Decimal result;
        result.millionths_ = millionths;
        return result;
    }

    // Reads "7", " -0.50" or "7,5". Blank is 0; anything else is nothing.
    static constexpr std::optional<Decimal> parse(std::string_view text);
    static std::optional<Decimal> parse(QStringView text);

    // Only for file formats that store doubles.
    static std::optional<Decimal> fromDouble(double number);
    double toDouble() const { return static_cast<double>(millionths_) / one; }

    constexpr std::int64_t millionths() const { return millionths_; }
    constexpr std::int64_t whole() const { return millionths_ / one; }

    Decimal truncated(int decimals) const; // toward zero
    Decimal rounded(int decimals) const;   // half away from zero

    QString toString() const;                                 // as few decimals as it needs
    QString toString(int decimals, QChar point = u'.') const; // rounded

    constexpr auto operator<=>(const Decimal&) const = default;
    constexpr Decimal operator-() const { return fromMillionths(-millionths_); }
    friend Decimal operator+(Decimal a, Decimal b);
    friend Decimal operator-(Decimal a, Decimal b) { return a + -b; }
    friend Decimal operator*(Decimal a, Decimal b);
    friend Decimal operator/(Decimal a, Decimal b);
    Decimal& operator+=(Decimal other) { return *this = *this + other; }
    Decimal& operator-=(Decimal other) { return *this = *this - other; }

private:
    std::int64_t millionths_ = 0;
};

constexpr std::optional<Decimal> Decimal::parse(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+'))
        text.remove_prefix(1);

    constexpr std::int64_t largestWhole = INT64_MAX / one - 1;
    std::int64_t whole = 0;
    std::int64_t fraction = 0;
    std::int64_t worth = one;
    bool afterPoint = false;
    for (const char c : text) {
        if ((c == '.' || c == ',') && !afterPoint)
            afterPoint = true;
        else if (c < '0' || c > '9')
            return std::nullopt;
        else if (afterPoint)
            fraction += (c - '0') * (worth /= 10);
        else if ((whole = whole * 10 + (c - '0')) > largestWhole)
            return std::nullopt;
    }
    const std::int64_t size = whole * one + fraction;
    return fromMillionths(negative ? -size : size);
}

// 365.2421_dec, read digit by digit.
consteval Decimal operator""_dec(const char* digits)
{
    return Decimal::parse(std::string_view{digits}).value();
}

} // namespace tavorin
