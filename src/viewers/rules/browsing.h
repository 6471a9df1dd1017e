#pragma once

#include "core/rules/period.h"
#include "platform/tables/query.h"

// What the table viewers share: filters that match a text as typed, blanks and all.
namespace tavorin {

// The field, padded to its width, begins with the value, whose own trailing blanks count: "B1 "
// takes every subject of B1 without a specialty, and "B1" alone every subject of B1.
Condition beginsWith(const Field<QString>& field, const QString& value);

// The class filter of the viewers: a course and, unless it is blank, a parallel. With the parallel
// the class goes by surname and names, without it by parallel first.
Condition ofClass(const QString& curso, const QString& paral);
Order classFilterOrder(const QString& paral);

// The subject box takes the course and specialty of the current record when the student box is entered.
QString courseAndSpecialty(const QString& cod_mat);

// The columns of a history table as its viewer shows them: the table's own, but for the first
// partial, which puts the campus first and leaves out the enrolment and the counts of the subject.
Fields historyColumns(Period period, const Fields& tableFields);

} // namespace tavorin
