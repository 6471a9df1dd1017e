#pragma once

#include <QString>

#include <array>
#include <compare>

namespace tavorin {

enum class Quimestre { First = 1, Second = 2 };

inline constexpr std::array quimestres{Quimestre::First, Quimestre::Second};

constexpr int numberOf(Quimestre quimestre)
{
    return static_cast<int>(quimestre);
}

// A partial of a quimestre. Where the exam is chosen beside the partials, it counts as a fourth; where
// the whole year is chosen beside them, it comes after the second quimestre's exam.
struct Period {
    Quimestre quimestre = Quimestre::First;
    int partial = 1;

    static constexpr Period exam(Quimestre quimestre) { return {quimestre, 4}; }
    constexpr bool isExam() const { return *this == exam(quimestre); }
    static constexpr Period year() { return {Quimestre::Second, 5}; }
    constexpr bool isYear() const { return *this == year(); }

    // Attendance numbers the six partials of the year from 1 to 6.
    static constexpr Period fromCode(int code)
    {
        return code <= 3 ? Period{Quimestre::First, code} : Period{Quimestre::Second, code - 3};
    }
    constexpr int code() const { return 3 * (numberOf(quimestre) - 1) + partial; }

    constexpr auto operator<=>(const Period&) const = default;
};

constexpr std::array<Period, 3> partialsOf(Quimestre quimestre)
{
    return {{{quimestre, 1}, {quimestre, 2}, {quimestre, 3}}};
}

inline constexpr std::array allPartials{Period::fromCode(1), Period::fromCode(2), Period::fromCode(3),
                                        Period::fromCode(4), Period::fromCode(5), Period::fromCode(6)};

// "1er.", "2do.", "3er.": of a partial or a quimestre, as captions and documents word them.
QString periodOrdinal(int number);
QString quimestreCaption(Quimestre quimestre); // "1er. Quimestre"
QString periodCaption(Period period);          // "2do. Parcial" or "Examen"

inline constexpr std::array partialsAndExams{
    allPartials[0], allPartials[1], allPartials[2], Period::exam(Quimestre::First),
    allPartials[3], allPartials[4], allPartials[5], Period::exam(Quimestre::Second)};

} // namespace tavorin
