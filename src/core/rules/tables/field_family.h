#pragma once

#include "platform/tables/field.h"

#include <initializer_list>
#include <string>

namespace tavorin {

// The names that a pattern with ranges spells, the last range running fastest: "f{1..2}{1..3}in"
// gives f11in, f12in, f13in, f21in and so on.
class NumberedNames {
public:
    explicit NumberedNames(std::string_view pattern);

    const std::vector<std::string>& all() const { return names_; }

    // One number for each range. A number outside its range is an Error. Batches look fields up
    // by their numbers in their inner loops.
    std::size_t placeOf(std::initializer_list<int> numbers) const
    {
        int place = 0;
        const Range* range = ranges_.data();
        for (const int number : numbers) {
            if (number < range->first || number > range->last)
                refuseNumber(number);
            place = place * (range->last - range->first + 1) + number - range->first;
            ++range;
        }
        return static_cast<std::size_t>(place);
    }

private:
    struct Range {
        int first = 0;
        int last = 0;
    };

    [[noreturn]] void refuseNumber(int number) const;

    std::vector<Range> ranges_;
    std::vector<std::string> names_;
};

// Fields that differ only in the numbers of their names. A field does not own its name, so a family
// is declared static.
template <class F>
class FieldFamily {
public:
    // `shape` is what follows the name in the declaration of one such field.
    explicit FieldFamily(std::string_view pattern, auto... shape) : names_{pattern}
    {
        for (const std::string& name : names_.all())
            fields_.emplace_back(name, shape...);
    }
    FieldFamily(const FieldFamily&) = delete;

    const F& operator()(std::same_as<int> auto... numbers) const
    {
        return fields_[names_.placeOf({numbers...})];
    }

private:
    NumberedNames names_;
    std::vector<F> fields_;
};

inline void operator+=(Fields& fields, std::initializer_list<AnyField> more)
{
    fields.insert(fields.end(), more);
}

} // namespace tavorin
