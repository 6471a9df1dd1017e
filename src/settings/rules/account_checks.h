#pragma once

#include "core/rules/run.h"

namespace tavorin {

// Without it nobody could enter the program again.
bool isLastWayIn(const Record& account);

// Initials open access rows and the support mode, so a user may not give himself just any.
std::optional<QString> refusalOfOwnInitials(const Run& run, const Record& account, const QString& inicial);

} // namespace tavorin
