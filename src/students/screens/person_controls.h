#pragma once

#include "platform/forms/form.h"

// What the forms of an applicant and of a student have in common.
namespace tavorin {

// The box with its two options. `otherwise` shows as chosen while the record holds neither.
Item sexBox(Ui& ui, const Record& person, const QString& otherwise = {});

// What leaving a course box does: complains of a code that is not a level letter and a digit up to 7.
// False when the letter is wrong, and the user has to stay in the box.
bool checkCourse(Ui& ui, const QString& code, QChar lowestDigit);
void complainOfCourse(Ui& ui, const QString& code);

Item inTwoLines(const Items& six);
Item relationOptions(const Choice& parentesco);

} // namespace tavorin
