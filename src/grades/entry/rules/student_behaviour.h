#pragma once

#include "core/rules/period.h"
#include "platform/tables/view.h"

// A student's own behaviour letters, typed by the secretariat beside those of his subjects. A
// quimestre letter whose flag says it was fixed by hand is never replaced.
namespace tavorin {

// Leaving a partial's letter blanks a wrong one. The third partial's letter then becomes the
// quimestre's, a blank one too.
void leavePartialLetter(const Record& student, Period period);

// The quimestre letter of every student of the list: that of the third partial, blank while a
// partial has none. The three are not averaged.
void calculateQuimestreLetters(const View& students, Quimestre quimestre);

} // namespace tavorin
