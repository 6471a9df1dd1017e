#pragma once

#include "platform/tables/view.h"

namespace tavorin {

using Action = std::function<void()>;
using Predicate = std::function<bool()>;

// The Value of anything that a control can edit. Enumerations go by their numbers.
template <class T>
Value valueOf(const T& held)
{
    if constexpr (std::is_enum_v<T>)
        return static_cast<int>(held);
    else
        return held;
}

// What a control shows and edits. It is written in place, as a pair in braces:
//
//     {student, estno::apellid}     a field of this record
//     {students, estno::apellid}    a field of whichever record is current in this view
//     {run.settings, it::ciudad}    a setting
//     {cu_aux, estno::curso}        a variable, typed in as that field would be
class Binding {
public:
    using Getter = std::function<Value()>;
    using Setter = std::function<void(const Value&)>;

    Binding(const AnyField& field, Getter get, Setter set);
    Binding(const Record& record, const AnyField& field);
    Binding(View& view, const AnyField& field);

    template <class Store>
    requires std::is_member_function_pointer_v<decltype(&Store::setValue)> &&(!std::same_as<Store, Record>)
        Binding(Store& store, const AnyField& field)
        : Binding{field, [&store, field] { return store.value(field); },
                  [&store, field](const Value& value) { store.setValue(field, value); }}
    {}

    // Check boxes, options and lists need no field.
    template <class T>
    requires std::is_enum_v<T> || std::convertible_to<T, Value>
    Binding(T& variable, const AnyField& field = TextField{"", 20})
        : Binding{field, [&variable] { return valueOf(variable); },
                  [&variable](const Value& value) {
                      if constexpr (std::is_enum_v<T>)
                          variable = static_cast<T>(value.as<int>());
                      else
                          variable = value.as<T>();
                  }}
    {}

    // With the width that the record's file gives it.
    AnyField field() const;
    bool available() const { return !record_ || record_(); }
    Value get() const { return get_(); }
    void set(const Value& value) const { set_(value); }

private:
    Binding(const AnyField& field, std::function<Record()> record);

    AnyField field_;
    Getter get_;
    Setter set_;
    std::function<Record()> record_;
};

// A variable that holds what is typed padded with blanks to the field's width, as a file of fixed
// widths holds it: "AB 12" typed for seven characters is kept as "AB 12  ", a whole code and not the
// beginning of a longer one. What the program puts into the variable itself stays as it was put.
Binding padded(QString& variable, const AnyField& field);

// A declared field, narrowed to what this table's file can hold.
AnyField asStoredIn(const Table& table, AnyField field);

// A text that is either fixed or read again after each thing the user does.
class LiveText {
public:
    LiveText(const char* text = "") : LiveText{QString{text}} {}
    LiveText(QString text) : read_{[text = std::move(text)] { return text; }} {}
    template <std::invocable Read>
    requires(!std::same_as<Read, LiveText>) LiveText(Read read) : read_{std::move(read)} {}

    QString operator()() const { return read_(); }

private:
    std::function<QString()> read_;
};

// The rows of a drop-down list, read each time it is entered.
struct ListRow {
    Value value;
    QStringList cells; // the first one stands for the row in the closed list
};
using ListRows = std::function<std::vector<ListRow>()>;

// The first field gives the row's value.
std::vector<ListRow> rowsOf(const View& view, const Fields& fields);
ListRows listOf(const View& view, Fields fields); // the view must outlive the form
ListRows listOf(Table table, Fields fields);
ListRows listOf(const QStringList& texts);

} // namespace tavorin
