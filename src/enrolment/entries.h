/*
 * Declares the call that adds the enrolment entries to an Entries.
 */
#pragma once

#include "core/entries.h"

namespace tavorin {

void addEnrolmentEntries(Entries& entries);

} // namespace tavorin
