#pragma once

#include "platform/tables/field.h"

#include <initializer_list>
#include <span>

namespace tavorin {

// A mark, or a sum of marks, in whole hundredths. Whatever divides it cuts and never rounds.
// 0 means that nothing was entered.
class Grade {
public:
    constexpr Grade() = default;
    // A number of more hundredths than a grade holds is an Error, never another grade.
    constexpr explicit Grade(Decimal number)
    {
        const std::optional<int> hundredths = number.unitsAs<int>(2);
        if (!hundredths)
            refuse(number);
        hundredths_ = *hundredths;
    }

    // The grade of a number, or nothing when it holds more hundredths than a grade can.
    static constexpr std::optional<Grade> of(Decimal number)
    {
        const std::optional<int> hundredths = number.unitsAs<int>(2);
        return hundredths ? std::optional{fromHundredths(*hundredths)} : std::nullopt;
    }

    static constexpr Grade fromHundredths(int hundredths)
    {
        Grade result;
        result.hundredths_ = hundredths;
        return result;
    }

    constexpr int hundredths() const { return hundredths_; }
    constexpr int whole() const { return hundredths_ / 100; }
    constexpr Decimal decimal() const { return Decimal::fromUnits(hundredths_, 2); }

    constexpr bool missing() const { return hundredths_ == 0; }
    constexpr bool entered() const { return hundredths_ > 0; }
    constexpr bool passing() const;
    constexpr bool failing() const { return entered() && !passing(); } // what is shown in red

    constexpr Grade percent(int share) const { return fromHundredths(hundredths_ * share / 100); }

    constexpr auto operator<=>(const Grade&) const = default;
    constexpr Grade operator+(Grade other) const { return fromHundredths(hundredths_ + other.hundredths_); }
    constexpr Grade operator-(Grade other) const { return fromHundredths(hundredths_ - other.hundredths_); }
    constexpr Grade operator/(int count) const { return fromHundredths(hundredths_ / count); }
    constexpr Grade& operator+=(Grade other) { return *this = *this + other; }

private:
    [[noreturn]] static void refuse(Decimal number);

    int hundredths_ = 0;
};

consteval Grade operator""_grade(const char* digits)
{
    return Grade{Decimal::parse(std::string_view{digits}).value()};
}

inline constexpr Grade passMark = 7_grade;

constexpr bool Grade::passing() const
{
    return *this >= passMark;
}

constexpr Grade sum(std::span<const Grade> grades)
{
    Grade total;
    for (const Grade grade : grades)
        total += grade;
    return total;
}

// A missing grade counts as 0, and the mean of none is missing.
constexpr Grade mean(std::span<const Grade> grades)
{
    return grades.empty() ? Grade{} : sum(grades) / static_cast<int>(grades.size());
}

constexpr Grade mean(std::initializer_list<Grade> grades)
{
    return mean(std::span{grades});
}

constexpr bool anyMissing(std::span<const Grade> grades)
{
    for (const Grade grade : grades)
        if (grade.missing())
            return true;
    return false;
}

constexpr bool anyMissing(std::initializer_list<Grade> grades)
{
    return anyMissing(std::span{grades});
}

struct GradeField : Field<Grade> {
    constexpr explicit GradeField(std::string_view name) : Field{name, FieldType::Number, 5, 2} {}
};

} // namespace tavorin
