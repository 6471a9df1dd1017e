#pragma once

#include "core/rules/run.h"

// The files that a run keeps from the login to its end.
namespace tavorin {

// Loads the folio counters, gives the user his copy of them, and writes his login marker.
void createWorkFiles(Run& run);

// With two enrolments to a folio the counters advance in the user's copy: every ending of the
// program must bring them back to the data folder.
void returnFolioCounters(const Run& run);

void removeLoginMarker(const Run& run);

// What the rankings may have left in the data folder.
void removeRankingTables(const Run& run);

} // namespace tavorin
