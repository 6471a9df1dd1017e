#include "grades/entry/layouts.h"

#include "grades/entry/layouts/letters_and_exams.h"

namespace tavorin {

void addGradeEntryLayouts(Layouts& layouts)
{
    // The student's behaviour letters, the supplementary exams and the initial levels.
    addLetterAndExamLayouts(layouts);
}

} // namespace tavorin
