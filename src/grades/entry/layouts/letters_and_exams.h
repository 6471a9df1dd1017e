#pragma once

#include "core/layouts/shipped.h"

namespace tavorin {

// The sheets of the student's behaviour letters, of the supplementary exams and of the initial levels.
void addLetterAndExamLayouts(Layouts& layouts);

} // namespace tavorin
