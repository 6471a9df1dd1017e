#pragma once

#include "core/rules/run.h"

// Who is on a class list, and in what order. But for enrolment, which only G_ESTNO holds, these
// serve the grade records as well.
namespace tavorin {

Order byName();                             // surnames, then names
Order classOrder(const Settings& settings); // the same, after the sex when it_sexo says so

Condition enrolled();
Condition attending();                      // not withdrawn
Condition listed(const Settings& settings); // the withdrawn too when it_reti is 1
Condition inCampus(const Run& run);
Condition inClass(const QString& curso, const QString& paral); // of any campus

// Enrolled in that class of the run's campus, and listed.
Condition onClassList(const Run& run, const QString& curso, const QString& paral);
View classList(Run& run, const QString& curso, const QString& paral); // of G_ESTNO, in class order

Condition inCourseOrClass(const QString& curso, const QString& paral); // a blank parallel takes them all

// The surname search: goes to the first row whose order begins with the text, or else with as much
// of it as some row does, and answers that much. When not even its first letter begins a row, no row
// is current and the text comes back whole. A blank text moves nothing.
QString seekLongestBeginning(View& list, const QString& text);

// What a screen says when the list is empty.
QString noSuchClass(const QString& curso, const QString& paral);

} // namespace tavorin
