#pragma once

#include "core/rules/run.h"
#include "platform/forms/controls.h"

// What the class reports of attendance share.
namespace tavorin {

// "Docente / Tutor :": each time it is entered it holds the tutor of the class, found among the
// teachers in stored order whatever their campus, or blanks; the user may type over it.
Box tutorBox(Run& run, const Context& chosen, QString& pro_guia); // of the screen's chosen class

// The course buttons from "1ro. (P1)", each of which leaves the user in the course box.
Item allCourseButtons(QString& cu_aux, const Box& courseBox);

} // namespace tavorin
