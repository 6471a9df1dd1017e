#pragma once

#include "platform/tables/data_folder.h"

// The tables and memory files of a data folder, g_*.dbf and g_*.mem: what backups and mailed copies hold.
namespace tavorin {

inline constexpr auto backupFolder = "respaldo";
inline constexpr auto archiveComment = "Tavorin Ardemo";

bool isDataFile(const QString& name);
bool isTableFile(const QString& name);
QStringList dataFilesIn(const QString& folder);

// Nothing for a file that we cannot read as a table: a damaged one, or another program's.
std::optional<Table> openIfReadable(DataFolder& folder, const QString& name);

// Every readable table for this desktop alone; nothing while another has one of them open.
std::optional<std::vector<Exclusive>> holdAllTables(DataFolder& folder);

// Throws for the settings file or a permanent table that cannot be read. A staging folder is about to
// go, so its Error names the file as `shownAs` followed by its name: the table that the user has, or
// the entry of the archive.
void checkDataFiles(const QString& folder, const QString& shownAs);

// Each gives the number of files packed. A backup is exact, and fails when a table is damaged or
// held by another desktop. A copy for support takes the tables as they are, but no password in any form.
int packBackup(DataFolder& folder, const QString& archive);
int packForSupport(const DataFolder& folder, const QString& archive);

// Removes the drafts of archives that a killed program left in the data folder and in its backups,
// but none that a desktop is still writing. Earlier versions left theirs without a lock, as
// "<archive>.zip.<eight letters>.tmp".
void removeAbandonedDrafts(const DataFolder& folder);

// Whether some account of the folder has a password, which those of a copy for support have not.
bool admitsLogin(const QString& folder);

} // namespace tavorin
