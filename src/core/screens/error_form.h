#pragma once

#include "core/rules/run.h"
#include "platform/base/error.h"

namespace tavorin {

// Shows the error form, from which the user may send a report. The caller then ends the program,
// however the form was closed.
void errhand(Run& run, const Error& error);

} // namespace tavorin
