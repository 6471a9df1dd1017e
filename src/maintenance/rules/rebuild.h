#pragma once

#include "platform/tables/data_folder.h"

// The rebuild puts every table of the data folder into the structure of the empty table that a new
// version ships in `reconstruye`, keeping its records. Each table is replaced whole, by a rename, so
// that a failure or a kill leaves either the old table or the new one.
namespace tavorin {

inline constexpr auto rebuildFolder = "reconstruye";

struct TableRebuild {
    QString file;    // "g_estno.dbf"
    QString failure; // shown when the table cannot be taken
};

// In the order in which they are rebuilt.
const std::vector<TableRebuild>& rebuiltTables();

enum class RebuildResult { Rebuilt, Skipped, Failed };

struct RebuildOutcome {
    RebuildResult result;
    QString failure; // what the user is told of a failure

    bool operator==(RebuildResult other) const { return result == other; }
};

// Skipped when `reconstruye` has no template of that name, or when a fee table is not in the folder.
// Failed, with the table as it was, when the table cannot be had alone, with the table's own failure
// message; or when the disk is full or cannot be written, which the failure says.
RebuildOutcome rebuildTable(DataFolder& folder, const TableRebuild& table);

// The history tables and the province list that the folder lacks, copied from `reconstruye`. Gives
// the names of those that `reconstruye` lacks too.
QStringList addMissingListTables(DataFolder& folder);

// Two blanks become one, and "Á" .. "Ú" plain capitals, in the students' names; the parents' and
// representative's names lose their double blanks only. False, with nothing changed, when another
// desktop has the student table open.
bool cleanStudentNames(DataFolder& folder);

// What the name cleaning makes of one name.
QString withSingleBlanks(const QString& name);
QString withPlainCapitals(const QString& name);

} // namespace tavorin
