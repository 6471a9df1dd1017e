/*
 * Opens the student card screen and the master student list.
 */
#pragma once

#include "core/rules/run.h"

namespace tavorin {

void carne(Run& run);
void arch_m(Run& run);

} // namespace tavorin
