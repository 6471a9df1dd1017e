#pragma once

#include "platform/base/value.h"

#include <string_view>
#include <vector>

namespace tavorin {

enum class FieldType : char { Text = 'C', Number = 'N', Date = 'D', DateTime = 'T', Logical = 'L' };

// A field's name, without regard to case, as a number that is quick to look up.
constexpr std::uint64_t fieldKey(std::string_view name)
{
    std::uint64_t hash = 0xcbf29ce484222325;
    for (const char c : name)
        hash =
            (hash ^ static_cast<unsigned char>(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c)) * 0x100000001b3;
    return hash;
}

// A field's one declaration: it creates the column, finds it by name in any table that has it, and
// gives a box or a grid column its width and mask.
struct AnyField {
    constexpr AnyField(std::string_view name, FieldType type, int width, int decimals = 0,
                       std::string_view mask = {})
        : name{name}, type{type}, width{width}, decimals{decimals}, mask{mask}, key{fieldKey(name)}
    {}

    QString title() const { return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())); }

    std::string_view name;
    FieldType type;
    int width;
    int decimals;
    // "9" a digit, "X" anything, "!" anything as a capital, "U" a letter as a capital; any other
    // character stands fixed. A mask of one character holds for the whole width.
    std::string_view mask;
    std::uint64_t key;
    bool nullable = false; // whether the file keeps a flag that tells an empty value from a blank one
};

template <class T>
struct Field : AnyField {
    using Type = T;
    using AnyField::AnyField;
};

struct TextField : Field<QString> {
    constexpr TextField(std::string_view name, int width, std::string_view mask = {})
        : Field{name, FieldType::Text, width, 0, mask}
    {}
};

struct IntField : Field<int> {
    constexpr IntField(std::string_view name, int width) : Field{name, FieldType::Number, width} {}
};

struct DecimalField : Field<Decimal> {
    constexpr DecimalField(std::string_view name, int width, int decimals)
        : Field{name, FieldType::Number, width, decimals}
    {}
};

struct DateField : Field<QDate> {
    constexpr explicit DateField(std::string_view name) : Field{name, FieldType::Date, 8} {}
};

struct DateTimeField : Field<QDateTime> {
    constexpr explicit DateTimeField(std::string_view name) : Field{name, FieldType::DateTime, 8} {}
};

struct BoolField : Field<bool> {
    constexpr explicit BoolField(std::string_view name) : Field{name, FieldType::Logical, 1} {}
};

// The same field, in a file that can tell an empty value from a blank one.
template <class F>
constexpr F nullable(F field)
{
    field.nullable = true;
    return field;
}

using Fields = std::vector<AnyField>;

// A table as the program creates it. A file found on disk may have other fields and widths.
struct Schema {
    std::string_view name; // of its file, without ".dbf"
    Fields (*fields)();
};

} // namespace tavorin
