#pragma once

#include "enrolment/rules/folios.h"

namespace tavorin {

// The first step of an enrolment. It answers the folio to take, or nothing when the user gives up;
// what he has typed stays stored either way.
std::optional<FolioChoice> f_am_cr1(Run& run, const Record& student);

} // namespace tavorin
