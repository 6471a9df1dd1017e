/*
 * Declares the columns and schemas of the administrative staff, the teachers and the subjects they
 * teach. The names pass down in a chain: `admin` takes some fields from the student record,
 * `profesor` takes nearly all of its personal fields from `admin`, and `pro_mat` takes the
 * teacher's number from `profesor`. A change to a shared field therefore reaches each table
 * further down.
 */
#pragma once

#include "core/rules/tables/resized.h"
#include "core/rules/tables/students.h"
#include "core/rules/tables/subjects.h"

namespace tavorin {

// The administrative staff.
namespace admin {

// Narrower than the student record's field of the same name, which is 15 wide and has a mask.
inline constexpr TextField cedula{"cedula", 10};
inline constexpr TextField nombres{"nombres", 40};
inline constexpr TextField telefono{"telefono", 10};
inline constexpr TextField celular{"celular", 10};
using estno::fec_nac;
inline constexpr DateField fec_ing{"fec_ing"};
inline constexpr TextField titulo{"titulo", 15};
inline constexpr TextField direcc{"direcc", 25};
using estno::dir_num;
// Only the width changes, from 60 to 25. With no mask passed, `resized` keeps the one of the
// original field.
inline constexpr TextField direcc1 = resized(estno::direcc1, 25);
inline constexpr TextField provincia = resized(extensiones::provincia, 20);
using estno::canton;
using estno::ciudad;
using estno::email;
using estno::parroquia;
inline constexpr TextField cargo{"cargo", 20};

Fields fields();

} // namespace admin

// The teachers, each with the two classes that he may tutor.
namespace profesor {

inline constexpr TextField cod_pro{"cod_pro", 10}; // his identity number
using admin::canton;
using admin::cargo;
using admin::celular;
using admin::ciudad;
using admin::dir_num;
using admin::direcc;
using admin::direcc1;
using admin::email;
using admin::fec_ing;
using admin::fec_nac;
using admin::nombres;
using admin::parroquia;
using admin::provincia;
using admin::telefono;
using admin::titulo;
using estno::cod_ext;
using estno::curso;
using estno::paral;
// This and the next two fields describe the second class. They repeat the widths and masks of
// `cod_ext`, `curso` and `paral`, and have to be changed along with them.
inline constexpr TextField cod_ext1{"cod_ext1", 3, "999"};
inline constexpr TextField curso1{"curso1", 2, "U9"};
inline constexpr TextField paral1{"paral1", 1, "U"};

Fields fields();

} // namespace profesor

// Who teaches which subject to which parallel.
namespace pro_mat {

using profesor::cod_pro;
// As wide as `nombres`, so a teacher's full entry fits.
inline constexpr TextField nom_pro{"nom_pro", 40};
using mater::cod_mat;
// The same name with a different width from the subject's own field, as the grade tables of the
// youngest classes also do with 25.
inline constexpr TextField nom_mat = resized(mater::nom_mat, 30);
using mater::curso;
inline constexpr TextField descrip = resized(mater::descrip, 30);
using estno::cod_ext;
using estno::grupo;
using estno::paral;

Fields fields();

} // namespace pro_mat

namespace tables {
inline constexpr Schema G_ADMIN{"G_ADMIN", admin::fields};
inline constexpr Schema G_PROFESOR{"G_PROFESOR", profesor::fields};
inline constexpr Schema G_PRO_MAT{"G_PRO_MAT", pro_mat::fields};
} // namespace tables

} // namespace tavorin
