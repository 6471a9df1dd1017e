#pragma once

#include "platform/tables/record.h"

// What the year-end closing does to one student.
namespace tavorin {

// For a student enrolled in `closedYear`, of the school of that name.
void promoteOrHoldBack(const Record& student, const QString& closedYear, const QString& schoolName);

// For every student, so that nothing of last year prints as this year's.
void clearYearlyFields(const Record& student);

} // namespace tavorin
