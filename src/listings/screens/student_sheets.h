/*
 * Declares envia_excel, a screen that is given the current run.
 */
#pragma once

#include "core/rules/run.h"

namespace tavorin {

void envia_excel(Run& run);

} // namespace tavorin
