#pragma once

#include "platform/tables/code.h"
#include "platform/tables/record.h"

#include <functional>
#include <initializer_list>

namespace tavorin {

// Which records belong to a view: `estno::curso == "P2" && estno::paral == "A"`, or any function of
// a record. The empty condition takes them all.
class Condition {
public:
    Condition() = default;
    template <std::predicate<const Record&> Test>
    requires(!std::same_as<Test, Condition>) Condition(Test test) : test_{std::move(test)} {}

    bool operator()(const Record& record) const { return !test_ || test_(record); }
    bool takesAll() const { return !test_; }

private:
    std::function<bool(const Record&)> test_;
};

Condition operator&&(Condition a, Condition b);
Condition operator||(Condition a, Condition b);
Condition operator!(Condition a);

// Texts are compared whole, trailing blanks aside.
Condition equals(const AnyField& field, const Value& value);
Condition startsWith(const Field<QString>& field, const QString& prefix);
// Of a code, by its stored letters, whether its type knows them or not.
Condition storedTextStartsWith(const AnyField& field, const QString& prefix);
template <class E>
Condition startsWith(const CodeField<E>& field, const QString& prefix)
{
    return storedTextStartsWith(field, prefix);
}

template <class T>
Condition operator==(const Field<T>& field, const std::type_identity_t<T>& value)
{
    return equals(field, Value{value});
}

template <class T>
Condition operator!=(const Field<T>& field, const std::type_identity_t<T>& value)
{
    return !equals(field, Value{value});
}

// One step of an order: a field, or a value computed from the record. Texts go in the byte order of
// the file's code page.
struct SortKey {
    SortKey(const AnyField& field) : field{field} {}
    explicit SortKey(std::function<Value(const Record&)> computed) : computed{std::move(computed)} {}

    std::optional<AnyField> field;
    std::function<Value(const Record&)> computed;
    bool descending = false;
};

SortKey descending(SortKey key);

// Ties, and the empty order, go in stored order.
using Order = std::vector<SortKey>;

// Values for the first steps of an order.
using Key = std::vector<Value>;

} // namespace tavorin
