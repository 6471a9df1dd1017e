#include "platform/base/decimal.h"

#include "platform/base/error.h"

#include <cmath>

namespace tavorin {

namespace {

__extension__ using Wide = __int128;

Decimal narrowed(Wide millionths)
{
    if (millionths > INT64_MAX || millionths < -INT64_MAX)
        throw Error{"Desbordamiento numérico.", ErrorCode::Overflow};
    return Decimal::fromMillionths(static_cast<std::int64_t>(millionths));
}

// What the last of so many decimals is worth, in millionths.
std::int64_t lastPlace(int decimals)
{
    std::int64_t worth = 1;
    for (int place = Decimal::places; place > std::max(decimals, -12); --place)
        worth *= 10;
    return worth;
}

} // namespace

std::optional<Decimal> Decimal::parse(QStringView text)
{
    const QByteArray bytes = text.toLatin1();
    return parse(std::string_view{bytes.constData(), static_cast<std::size_t>(bytes.size())});
}

std::optional<Decimal> Decimal::fromDouble(double number)
{
    if (!(std::abs(number) < 9e12))
        return std::nullopt;
    return fromMillionths(std::llround(number * one));
}

Decimal Decimal::truncated(int decimals) const
{
    return fromMillionths(millionths_ - millionths_ % lastPlace(decimals));
}

Decimal Decimal::rounded(int decimals) const
{
    const Decimal half = fromMillionths(lastPlace(decimals) / 2);
    return (millionths_ < 0 ? *this - half : *this + half).truncated(decimals);
}

QString Decimal::toString() const
{
    int decimals = 0;
    while (truncated(decimals) != *this)
        ++decimals;
    return toString(decimals);
}

QString Decimal::toString(int decimals, QChar point) const
{
    const std::int64_t shown = rounded(decimals).millionths_;
    QString text = QString::number(std::abs(shown) / one);
    if (decimals > 0) {
        const QString fraction = QString::number(std::abs(shown) % one).rightJustified(places, u'0');
        text += point + fraction.leftJustified(decimals, u'0', true);
    }
    return shown < 0 ? u'-' + text : text;
}

Decimal operator+(Decimal a, Decimal b)
{
    return narrowed(Wide{a.millionths_} + b.millionths_);
}

Decimal operator*(Decimal a, Decimal b)
{
    return narrowed(Wide{a.millionths_} * b.millionths_ / Decimal::one);
}

Decimal operator/(Decimal a, Decimal b)
{
    if (b == 0)
        throw Error{"No se puede dividir por cero.", ErrorCode::Overflow};
    return narrowed(Wide{a.millionths_} * Decimal::one / b.millionths_);
}

} // namespace tavorin
