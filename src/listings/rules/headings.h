#pragma once

#include "core/rules/run.h"

// What the lists and boards print over their rows.
namespace tavorin {

// The first teacher in stored order who tutors the class, of any campus: his title and names, or
// 25 blanks when nobody does.
QString tutorOf(Run& run, const QString& curso, const QString& paral);

inline const QString noHeading = QString(25, u' ');

} // namespace tavorin
