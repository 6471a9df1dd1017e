#pragma once

#include "core/rules/run.h"
#include "platform/forms/form.h"

namespace tavorin {

// The quick edit: it stands beside the browser, on whichever student is current there.
Form& f_e_mod(Run& run, Form& browser, View& students);

// Changes a student's course, specialty and parallel, which it takes in the run's `cu_aux` and `pa_aux`.
void f_e_edit(Run& run, const Record& student, QString& pa_aux);

} // namespace tavorin
