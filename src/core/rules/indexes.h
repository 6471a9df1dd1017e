#pragma once

#include "platform/tables/data_folder.h"

// The permanent .idx files. They are written for the other programs that share our tables; our own
// screens order their views in memory, and only a KeySeek reads them, as a guide that it checks.
namespace tavorin {

// Those of the folder that have index files, in the order in which they are reindexed.
std::vector<Schema> indexedTables(const DataFolder& folder);

// To be called after a table was packed, emptied or replaced. Most tables have no index file.
void writeIndexes(DataFolder& folder, const Schema& schema);
void writeIndexes(DataFolder& folder); // of every table

// Before a table is replaced: a kill before they are written again then leaves them missing, never stale.
void removeIndexes(const DataFolder& folder, const Schema& schema);

// The file of the index on this key of the table; empty when there is none.
QString indexFileOf(const DataFolder& folder, const Schema& schema, const Fields& key);

// A table that another desktop holds is left for the next start.
void writeMissingIndexes(DataFolder& folder);

// Packs the table and writes its indexes. False, with nothing done, while another desktop has it open.
bool reindex(DataFolder& folder, const Schema& schema);

} // namespace tavorin
