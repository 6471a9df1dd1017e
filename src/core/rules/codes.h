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

// A student's enrolment, `matri`.
enum class Enrolment {
    Enrolled, // "S"
    Ended,    // "X": annulled, or promoted with the year closed
    HeldBack, // "N": promoted no further
};
constexpr std::array<CodeLetters<Enrolment>, 3> lettersOf(Enrolment)
{
    using enum Enrolment;
    return {{{Enrolled, "S"}, {Ended, "X"}, {HeldBack, "N"}}};
}

// A subject's place among its group, `subg`.
enum class SubjectGroup {
    Ordinary,  // "N"
    Composite, // "S": its grade comes from its components
    Component, // "P1"
};
constexpr std::array<CodeLetters<SubjectGroup>, 3> lettersOf(SubjectGroup)
{
    using enum SubjectGroup;
    return {{{Ordinary, "N"}, {Composite, "S"}, {Component, "P1"}}};
}

// What the calculation of the supplementary exams left on a grade record, `suple_n`; blank when it sits
// none.
enum class SupplementaryState {
    NotCalculated, // "-": as the year begins
    GradesMissing, // "*"
    Supletorio,    // "S"
    Remedial,      // "R"
};
constexpr std::array<CodeLetters<SupplementaryState>, 4> lettersOf(SupplementaryState)
{
    using enum SupplementaryState;
    return {{{NotCalculated, "-"}, {GradesMissing, "*"}, {Supletorio, "S"}, {Remedial, "R"}}};
}

// Whether a grade record sits the gracia exam, `gracia_n`; blank when it does not.
enum class GraciaState {
    Candidate,     // "G"
    GradesMissing, // "*"
};
constexpr std::array<CodeLetters<GraciaState>, 2> lettersOf(GraciaState)
{
    using enum GraciaState;
    return {{{Candidate, "G"}, {GradesMissing, "*"}}};
}

// Why a student no longer attends, `reti`; blank while he does. Any letter stands for a withdrawal.
enum class Withdrawal {
    Withdrawn,    // "S"
    WithFolder,   // "C": with his folder
    WithTransfer, // "P": with his folder and a transfer
    ToMorning,    // "M": to the morning section
    ToAfternoon,  // "V": to the afternoon section
    ToEvening,    // "N": to the evening section
};
constexpr std::array<CodeLetters<Withdrawal>, 6> lettersOf(Withdrawal)
{
    using enum Withdrawal;
    return {{{Withdrawn, "S"},
             {WithFolder, "C"},
             {WithTransfer, "P"},
             {ToMorning, "M"},
             {ToAfternoon, "V"},
             {ToEvening, "N"}}};
}

// A student's standing with the school's fees, `sta_col`.
enum class Standing {
    Active, // "A"
    InDebt, // "D": a debt blocks the enrolment
};
constexpr std::array<CodeLetters<Standing>, 2> lettersOf(Standing)
{
    using enum Standing;
    return {{{Active, "A"}, {InDebt, "D"}}};
}

// The kind of a user's account, `tipo`, which the menu follows.
enum class AccountKind {
    Administrator, // "A"
    Secretary,     // "S"
    Rector,        // "R"
    Inspector,     // "I"
    Bursar,        // "C"
    Counselling,   // "D"
};
constexpr std::array<CodeLetters<AccountKind>, 6> lettersOf(AccountKind)
{
    using enum AccountKind;
    return {{{Administrator, "A"},
             {Secretary, "S"},
             {Rector, "R"},
             {Inspector, "I"},
             {Bursar, "C"},
             {Counselling, "D"}}};
}

} // namespace tavorin
