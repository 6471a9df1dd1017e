#pragma once

#include "platform/base/decimal.h"

#include <QDateTime>
#include <QString>

#include <variant>

namespace tavorin {

// A number type of the application's own that is stored and shown as a Decimal.
template <class T>
concept Numeric = std::is_same_v<decltype(std::declval<const T>().decimal()), Decimal>;

// A code of the application's own that is stored as its letters (platform/tables/code.h).
template <class T>
concept StoredCode = requires(const T code)
{
    typename T::Known;
    {
        code.text()
        } -> std::convertible_to<QString>;
};

// Whatever a field, a setting, a box or an expression may hold.
class Value {
public:
    enum class Kind { Null, Text, Number, Date, DateTime, Logical };

    Value() = default;
    Value(QString text) : held_{std::move(text)} {}
    Value(const char* text) : held_{QString{text}} {}
    Value(Decimal number) : held_{number} {}
    template <std::integral T>
    Value(T wholeOrFlag) : held_{std::conditional_t<std::is_same_v<T, bool>, bool, Decimal>{wholeOrFlag}}
    {}
    Value(Numeric auto number) : held_{number.decimal()} {}
    Value(const StoredCode auto& code) : held_{QString{code.text()}} {}
    Value(QDate date) : held_{date} {}
    Value(QDateTime moment) : held_{std::move(moment)} {}

    Kind kind() const { return static_cast<Kind>(held_.index()); }
    bool isBlank() const; // null, only blanks, 0, no date or false

    // Any value has a text, and a text of digits has a number. Otherwise a value of another kind
    // reads as blank.
    QString text() const;
    Decimal number() const;
    QDate date() const;
    QDateTime dateTime() const;
    bool flag() const;

    template <class T>
    T as() const
    {
        if constexpr (std::is_same_v<T, QString>)
            return text();
        else if constexpr (std::is_same_v<T, QDate>)
            return date();
        else if constexpr (std::is_same_v<T, QDateTime>)
            return dateTime();
        else if constexpr (std::is_same_v<T, bool>)
            return flag();
        else if constexpr (std::is_integral_v<T>) {
            if (const std::optional<T> whole = number().template wholeAs<T>())
                return *whole;
            refuseToNarrow(); // never another number
        } else
            return T{number()};
    }

    bool operator==(const Value&) const = default;

private:
    [[noreturn]] void refuseToNarrow() const;

    std::variant<std::monostate, QString, Decimal, QDate, QDateTime, bool> held_;
};

} // namespace tavorin
