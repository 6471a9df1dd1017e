#pragma once

#include "platform/tables/field.h"

#include <QString>

// The tables that the maintenance screen packs, empties, reshapes and browses.
namespace tavorin {

struct MaintainedTable {
    Schema schema;
    QString label; // what the screen calls it; G_PRO_MAT has none
};

const std::vector<MaintainedTable>& maintainedTables();

QString fileNameOf(const MaintainedTable& table); // "G_ESTNO.dbf"

// "G_ESTNO.dbf reg.actuales:       123", the count right-aligned in ten characters.
QString recordCountLine(const MaintainedTable& table, int count);

} // namespace tavorin
