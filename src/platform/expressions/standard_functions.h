#pragma once

#include "platform/expressions/function.h"

namespace tavorin {

// The functions of logic, numbers, texts and dates that every scope starts with.
std::vector<Function> standardFunctions();

} // namespace tavorin
