#pragma once

#include "core/rules/settings.h"
#include "platform/services/xls_reader.h"
#include "platform/tables/view.h"

// The spreadsheet list of chosen fields and the list of representatives.
namespace tavorin {

// The fields that the user may tick, in the order of the chooser; the first is always written.
const std::vector<std::pair<QString, AnyField>>& choosableFields();

// Every field of the table but the earlier averages and a few of the year's own.
Fields everyListedField(const Table& students);

// The enrolled students of the class, of every campus, by name; or, without a course, of the whole
// school by class. The withdrawn stay out unless it_reti is 1; with `withdrawnAsS` only those
// withdrawn with the code "S".
std::vector<Record> listedStudents(const Table& students, const Settings& settings, const QString& cu_aux,
                                   const QString& pa_aux, bool withdrawnAsS);

SheetRows rowsOf(const std::vector<Record>& students, const Fields& fields);

// The representatives, fathers or mothers of the enrolled students, by name. Without duplicates,
// a name is listed once, with the student who comes first in the table, and an empty name not at all.
namespace representatives {
enum class Key { Representative = 1, Father, Mother };
const TextField& fieldOf(Key key);
Fields fields();
inline constexpr Schema list{"represe", fields};
Table listOf(const Table& students, Key key, bool withoutDuplicates);
} // namespace representatives

} // namespace tavorin
