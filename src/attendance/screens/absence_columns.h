#pragma once

#include "core/rules/absences.h"
#include "platform/forms/controls.h"
#include "platform/forms/grid.h"

// The count cells of the absence grids.
namespace tavorin {

// A partial's count, blank while 0. Leaving it, changed or not, sums the total of its kind again.
GridColumn absenceColumn(const QString& heading, Period period, AbsenceKind kind);

// A stored total, or a sum of them, shown blank while 0.
GridColumn totalColumn(const QString& heading, const IntField& total);

} // namespace tavorin
