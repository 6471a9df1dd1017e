#pragma once

#include "core/rules/run.h"

// The menu entries that work on the tables without a form of their own.
namespace tavorin {

void runGeneration(Run& run);
void runPromotionCheck(Run& run);
void runReindexing(Run& run);
void exportFailedStudents(Run& run);
void exportFailedSubjects(Run& run);

} // namespace tavorin
