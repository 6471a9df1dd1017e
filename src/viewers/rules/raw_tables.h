#pragma once

#include "core/rules/period.h"
#include "platform/tables/table.h"

// What the raw browsers show of their tables, and the few changes that they make themselves.
namespace tavorin {

// The fields of a browser's grid, in its order. A table that lacks one shows the others.
QStringList gradeBrowserFields();   // of G_MATES: 108
QStringList initialBrowserFields(); // of G_INICIAL: 30
Fields fieldsNamed(const Table& table, const QStringList& names);

// The partial copy of a quimestre: the grade, the behaviour letter and the five components of one
// partial over another's, blanks included, in every record given. Nothing is worked out again.
void copyPartial(const std::vector<Record>& records, Period from, Period to);

// The composed filter of the student browser: a course's condition, with the specialty after the
// course when one is given. A parallel is appended to whatever the filter holds.
QString courseCondition(const QString& curso, const QString& espec);
QString withParallel(const QString& filter, const QString& paral);

} // namespace tavorin
