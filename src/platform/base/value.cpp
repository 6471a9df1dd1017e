/*
 * Reads the one held value as whichever type is asked for, giving a blank of that type where the
 * kind does not fit. `kind()` is the index in `held_`, so `Kind` and the variant must list their
 * types in the same order.
 */
#include "platform/base/value.h"

#include "platform/base/error.h"

namespace tavorin {

bool Value::isBlank() const
{
    switch (kind()) {
    case Kind::Null: return true;
    // A text "0" is not blank, although its number() is 0.
    case Kind::Text: return QStringView{std::get<QString>(held_)}.trimmed().isEmpty();
    case Kind::Number: return number() == 0;
    case Kind::Date:
    case Kind::DateTime: return !date().isValid();
    case Kind::Logical: return !flag();
    }
    return true;
}

QString Value::text() const
{
    switch (kind()) {
    case Kind::Null: return {};
    case Kind::Text: return std::get<QString>(held_);
    case Kind::Number: return number().toString();
    case Kind::Date: return date().toString(u"dd/MM/yyyy");
    case Kind::DateTime: return dateTime().toString(u"dd/MM/yyyy HH:mm:ss");
    case Kind::Logical: return flag() ? "Sí" : "No";
    }
    return {};
}

void Value::refuseToNarrow() const
{
    throw Error{QString{"El valor %1 es demasiado grande."}.arg(text()), ErrorCode::Overflow};
}

Decimal Value::number() const
{
    // Text that does not parse counts as 0, the same as a text "0".
    if (const auto* text = std::get_if<QString>(&held_))
        return Decimal::parse(*text).value_or(0);
    return kind() == Kind::Number ? std::get<Decimal>(held_) : 0;
}

QDate Value::date() const
{
    if (const auto* moment = std::get_if<QDateTime>(&held_))
        return moment->date();
    return kind() == Kind::Date ? std::get<QDate>(held_) : QDate{};
}

QDateTime Value::dateTime() const
{
    // A plain date becomes the start of that day; other kinds give an invalid moment.
    return kind() == Kind::DateTime ? std::get<QDateTime>(held_) : date().startOfDay();
}

bool Value::flag() const
{
    return kind() == Kind::Logical && std::get<bool>(held_);
}

} // namespace tavorin
