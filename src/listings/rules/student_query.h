#pragma once

#include "platform/tables/record.h"

// The texts of the student query.
namespace tavorin {

QString enrolmentText(const Record& student);  // "SI Matriculado", "NO Matriculado"
QString withdrawalText(const Record& student); // "Retirado a Vespertina"; blank while he attends
QString resultText(const Record& student);     // what the grades screen heads: "APROBADO", ...

} // namespace tavorin
