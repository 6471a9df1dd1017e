#pragma once

#include "core/rules/grade.h"
#include "core/rules/period.h"
#include "platform/tables/record.h"

// The rules of a cell of the entry grids, which every grid of marks, codes and letters shares.
namespace tavorin {

class Settings;

// The highest mark that the grids take: it_pt, as the settings stand when a grid is opened.
Grade maximumMark(const Settings& settings);

// A mark above the maximum is a slip of the finger, and counts as not entered.
constexpr Grade withinMaximum(Grade mark, Grade maximum)
{
    return mark > maximum ? Grade{} : mark;
}

// Puts the field back to 0 when it holds more than the maximum; true when it did.
bool clearAboveMaximum(const Record& record, const GradeField& field, Grade maximum);

// A behaviour letter is "A" to "E" or nothing: whatever else was typed is blanked.
void keepBehaviourLetter(const Record& record, const TextField& field);

// What a grid shows in red: a grade that is entered and below the pass mark.
constexpr bool shownInRed(Grade kept)
{
    return kept.failing();
}

} // namespace tavorin
