#pragma once

#include "platform/tables/code.h"

#include <array>

// The codes of letters that the school's files hold and its rules test.
namespace tavorin {

// "S" and "N".
enum class YesNoLetter { Yes, No };
constexpr std::array<CodeLetters<YesNoLetter>, 2> lettersOf(YesNoLetter)
{
    return {{{YesNoLetter::Yes, "S"}, {YesNoLetter::No, "N"}}};
}

// "SI" and "NO".
enum class YesNoWord { Yes, No };
constexpr std::array<CodeLetters<YesNoWord>, 2> lettersOf(YesNoWord)
{
    return {{{YesNoWord::Yes, "SI"}, {YesNoWord::No, "NO"}}};
}

// A student's result of the year, `ap_re`, and before any supplementary exam, `ap_su`.
enum class Result {
    Approved,         // "A"
    Failed,           // "R"
    GradesMissing,    // "N"
    BehaviourMissing, // "C"
    Withdrawn,        // "I"
    BelowPassMark,    // "S": before the exams that may still pass him
    NotCalculated,    // "-": as the year begins
};
constexpr std::array<CodeLetters<Result>, 7> lettersOf(Result)
{
    using enum Result;
    return {{{Approved, "A"},
             {Failed, "R"},
             {GradesMissing, "N"},
             {BehaviourMissing, "C"},
             {Withdrawn, "I"},
             {BelowPassMark, "S"},
             {NotCalculated, "-"}}};
}

} // namespace tavorin
