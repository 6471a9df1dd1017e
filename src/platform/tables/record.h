#pragma once

#include "platform/tables/code.h"
#include "platform/tables/field.h"

#include <compare>
#include <memory>
#include <type_traits>
#include <utility>

namespace tavorin {

class Table;
class TableStore;

// A number type of the application's own that holds less than a Decimal, and says what fits it.
template <class T>
concept NarrowNumeric = Numeric<T> && requires(Decimal number)
{
    {
        T::of(number)
        } -> std::same_as<std::optional<T>>;
};

// One record of a table, or no record. It is a handle: reading gives what the table holds now, and
// `set` writes that one field at once. "No record" reads as blank and cannot be written.
class Record {
public:
    Record() = default;

    explicit operator bool() const { return number_ != 0; }
    bool operator==(const Record&) const = default;
    int number() const { return number_; } // from 1, in stored order
    Table table() const;

    // Text comes without its trailing blanks. A field that the table lacks is an Error, and so is a
    // number too large for what it is read as: never another number.
    template <class T>
    T operator[](const Field<T>& field) const
    {
        if constexpr (std::is_same_v<T, QString>)
            return text(field);
        else if constexpr (std::is_same_v<T, int> || NarrowNumeric<T>) {
            const Decimal number = decimal(field);
            if (const std::optional<T> read = narrowed<T>(number))
                return *read;
            refuseToNarrow(field, number);
        } else if constexpr (std::is_same_v<T, Decimal> || Numeric<T>)
            return T{decimal(field)};
        else if constexpr (StoredCode<T>)
            return T::stored(text(field));
        else
            return value(field).template as<T>();
    }

    // A whole number or a grade as the field holds it, or nothing when it holds no number, or one
    // that T cannot hold whole: too large, or with a fraction of a count or of a hundredth. What a
    // file from outside is read with: "2.00" is a count of 2, "2.50" none.
    template <class T>
    std::optional<T> fitting(const Field<T>& field) const
    {
        const std::optional<Decimal> number = readableDecimal(field);
        if (!number)
            return std::nullopt;
        const std::optional<T> read = narrowed<T>(*number);
        return read && std::is_eq(decimalOf(*read) <=> *number) ? read : std::nullopt;
    }

    // The value as the field holds it, or nothing for a number field whose bytes are no number
    // (asterisks, a word, an infinite double), which `value` reads as 0.
    std::optional<Value> fittingValue(const AnyField& field) const;

    // Text is cut to the file's width; a number that does not fit is an Error.
    template <class T>
    void set(const Field<T>& field, const std::type_identity_t<T>& value) const
    {
        if constexpr (std::is_same_v<T, int> || std::is_same_v<T, Decimal> || Numeric<T>)
            setNumber(field, decimalOf(value));
        else
            setValue(field, Value{value});
    }

    // A text as the file holds its bytes, in its code page, without the trailing blanks. Cheaper than
    // the text where only equality counts.
    std::string storedText(const Field<QString>& field) const;

    // Whether a code field holds this code, as reading it would tell, from its stored letters.
    template <class E>
    bool holds(const CodeField<E>& field, E code) const
    {
        for (const auto& [known, letters] : lettersOf(E{}))
            if (holdsLetters(field, letters))
                return known == code;
        return false;
    }

    Value value(const AnyField& field) const;
    void setValue(const AnyField& field, const Value& value) const;
    bool isBlank(const AnyField& field) const;
    bool fits(const AnyField& field, const Value& value) const; // whether setValue would take it

    // Copies these fields, or every field of the same name, from a record of any table.
    void copyFrom(const Record& source, const Fields& fields) const;
    void copyFrom(const Record& source) const;
    // Fields of several records, as one change.
    struct Copied {
        const Record& source;
        const Fields& fields;
    };
    void copyFrom(std::initializer_list<Copied> sources) const;

    bool isDeleted() const;
    void markDeleted() const;
    void recall() const;

    // Reads this one record again, to see what another desktop wrote to it. Constant time.
    void reload() const;

private:
    friend class TableStore;
    template <class T>
    static std::optional<T> narrowed(Decimal number)
    {
        if constexpr (std::is_same_v<T, int>)
            return number.wholeAs<int>();
        else
            return T::of(number);
    }
    template <class T>
    static Decimal decimalOf(const T& number)
    {
        if constexpr (std::is_same_v<T, int> || std::is_same_v<T, Decimal>)
            return number;
        else
            return number.decimal();
    }
    [[noreturn]] void refuseToNarrow(const AnyField& field, Decimal number) const;
    void setNumber(const AnyField& field, Decimal number) const;
    QString text(const AnyField& field) const;
    Decimal decimal(const AnyField& field) const;
    std::optional<Decimal> readableDecimal(const AnyField& field) const;
    bool holdsLetters(const AnyField& field, std::string_view letters) const;

    std::shared_ptr<TableStore> store_;
    int number_ = 0;
    int generation_ = 0;
};

// What a field of this type reads as where there is no record.
Value blankOf(FieldType type);

} // namespace tavorin
