#pragma once

#include "core/rules/absences.h"
#include "core/rules/run.h"

// Which grade records the absence grids show, and in what order.
namespace tavorin {

// A class's records of the run's campus for the grids by partial: every subject of each student in
// turn, the withdrawn and the composite subjects left out whatever the settings say.
Condition classAbsenceRecords(const Run& run, const QString& curso, const QString& paral);
Order classAbsenceOrder(const Settings& settings); // by sex first when it_sexo says so, then subject

// A student's records, all of them, by subject code.
Condition studentRecords(const QString& num_mat);

// The heading of a class grid: the course's long name, " paralelo " and the parallel.
QString classHeading(const Settings& settings, const QString& curso, const QString& paral);

// The grid cell of a partial's count: a count that is negative, or does not fit its counter or the
// total it makes, is refused.
bool acceptsCount(const Record& record, Period period, AbsenceKind kind, const Value& typed);

} // namespace tavorin
