#pragma once

#include "core/rules/run.h"
#include "platform/forms/form.h"

namespace tavorin {

// The quick edit: it stands beside the browser, on whichever student is current there.
Form& f_e_mod(Run& run, Form& browser, View& students);

// Changes a student's course, specialty and parallel. The boxes start on the student's class; the
// context comes back with the course and parallel last shown in them.
Context f_e_edit(Run& run, const Record& student, Context chosen);

} // namespace tavorin
