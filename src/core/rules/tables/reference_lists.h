#pragma once

#include "platform/tables/field.h"

namespace tavorin {

// The campuses. A run starts in the first one.
namespace extensiones {

inline constexpr TextField cod_ext{"cod_ext", 3, "999"};
inline constexpr TextField nom_ext{"nom_ext", 30};
inline constexpr TextField provincia{"provincia", 30};
inline constexpr TextField canton{"canton", 20};
inline constexpr TextField parroquia{"parroquia", 20};
inline constexpr TextField caserio{"caserio", 20};
inline constexpr TextField amie{"amie", 10};

Fields fields();

} // namespace extensiones

// The ethnic groups.
namespace etnias {

inline constexpr TextField etnia{"etnia", 30};

Fields fields();

} // namespace etnias

// The provinces.
namespace provincias {

using extensiones::provincia;

Fields fields();

} // namespace provincias

namespace tables {
inline constexpr Schema G_EXTEN{"G_EXTEN", extensiones::fields};
inline constexpr Schema G_ETNIA{"G_ETNIA", etnias::fields};
inline constexpr Schema G_PROVINCIA{"G_PROVINCIA", provincias::fields};
} // namespace tables

} // namespace tavorin
