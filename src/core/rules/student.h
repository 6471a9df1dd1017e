#pragma once

#include "core/rules/run.h"

namespace tavorin {

// "PÉREZ MORA ANA LUCÍA", from a student or from any record that copies his names.
QString fullName(const Record& student);

QString enrolmentOrdinal(int veces); // "SEGUNDA MATRÍCULA" for 1

// An empty cross street of his address takes the main street.
void fillCrossStreet(const Record& student);

// Notes on the student who changed him, and when.
void stampChange(const Run& run, const Record& student);

// The texts that `capacidad` may hold.
QStringList disabilities();

} // namespace tavorin
