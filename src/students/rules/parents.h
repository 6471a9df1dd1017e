#pragma once

#include "platform/tables/table.h"

namespace tavorin {

// Lets `fill` write into the record of G_PADRES that has this identity number, or into a new one.
// Two desktops never add the same person, and the record reaches the file whole or not at all.
Record storePerson(const Table& people, const QString& cedula,
                   const std::function<void(const Record&)>& fill);

} // namespace tavorin
