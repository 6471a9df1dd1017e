/*
 * Declares the columns of the parents' table and its schema. The identity number and `email` are
 * the student record's own fields, so a change of their width or mask there reaches this table
 * too.
 */
#pragma once

#include "core/rules/tables/resized.h"
#include "core/rules/tables/students.h"

namespace tavorin {

// Fathers, mothers and representatives, one record for each identity number.
namespace personas {

using estno::cedula;
inline constexpr TextField apellidos{"apellidos", 35};
// Same name and mask as in the student record, but 4 wide instead of 15.
inline constexpr TextField naciona = resized(estno::naciona, 4);
inline constexpr TextField direccion{"direccion", 60};
inline constexpr TextField telefono{"telefono", 10};
inline constexpr TextField profesion{"profesion", 20};
inline constexpr TextField ocupacion{"ocupacion", 30};
inline constexpr TextField nivel_e{"nivel_e", 30};
inline constexpr TextField lug_tra{"lug_tra", 40};
inline constexpr TextField tel_tra{"tel_tra", 10};
using estno::email;

Fields fields();

} // namespace personas

namespace tables {
inline constexpr Schema G_PADRES{"G_PADRES", personas::fields};
} // namespace tables

} // namespace tavorin
