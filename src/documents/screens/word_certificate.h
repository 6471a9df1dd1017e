#pragma once

#include "core/rules/run.h"

namespace tavorin {

// Begins a certificate of enrolment and attendance, for the user to finish in his word processor.
void openWordCertificate(Run& run, const Record& student);

} // namespace tavorin
