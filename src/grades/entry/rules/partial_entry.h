#pragma once

#include "core/rules/grade.h"
#include "core/rules/period.h"
#include "platform/base/progress.h"
#include "platform/tables/view.h"

// What the grade-entry grids do to a grade record as the user moves through its cells. Each writes
// only the fields that it changes, from the record as the file holds it now; a grid runs the rules of
// leaving a cell in one change of the record with the value typed there.
namespace tavorin {

// Leaving a component cell of a partial: every component above the maximum becomes 0, whichever cell
// was left, and the partial average follows the components. A row in which no component has been
// entered keeps the average that it holds, which may have been typed as an average or sent by a
// teacher; only emptying the last component there, or clearing one above the maximum, sets it to 0.
void takeComponents(const Record& subject, Period period, Grade maximum, bool changed);

// A subject of three components has no third or fourth: moving onto its row clears them.
void clearUnusedComponents(const Record& subject, Period period);

// Leaving an exam cell: an exam above the maximum becomes 0, and the quimestre grade follows.
void takeExam(const Record& subject, Quimestre quimestre, Grade maximum);

// The quimestre grade of the partial averages and the exam as they stand now.
void recalculateQuimestreGrade(const Record& subject, Quimestre quimestre);
void recalculateQuimestreGrades(const View& subjects, Quimestre quimestre, Progress& progress); // by num_mat

// The letter of each record's partial from its three criteria, over a letter typed by hand.
void calculateBehaviourLetters(const View& subjects, Period period);

} // namespace tavorin
