#pragma once

#include "core/rules/codes.h"
#include "core/rules/tables/reference_lists.h"

namespace tavorin {

// The specialties of each course and campus.
namespace espec {

inline constexpr TextField simbolo{"simbolo", 3, "!9!"};
inline constexpr TextField descrip{"descrip", 40};
inline constexpr TextField detalle{"detalle", 60};
using extensiones::cod_ext;

Fields fields();

} // namespace espec

// The subjects of each course and specialty, and the components of the composite ones.
namespace mater {

inline constexpr TextField cod_mat{"cod_mat", 7, "U9!99U9"};
inline constexpr TextField nom_mat{"nom_mat", 40};
inline constexpr TextField curso{"curso", 4}; // a label such as "8vo.", not a course code
using espec::descrip;
inline constexpr TextField area{"area", 40};
inline constexpr TextField orden{"orden", 2};
inline constexpr IntField horas{"horas", 2};
inline constexpr DecimalField h_falta{"h_falta", 6, 1};       // the hours of absence allowed
inline constexpr CodeField<YesNoLetter> cuan{"cuan", 1, "U"}; // "S": qualitative, and in no average
inline constexpr TextField nume{"nume", 2, "UU"};             // "SI": shown as numbers
inline constexpr CodeField<YesNoWord> promocion{"promocion", 2, "UU"};
inline constexpr CodeField<SubjectGroup> subg{"subg", 2, "U9"};
inline constexpr CodeField<YesNoLetter> pr_su{"pr_su", 1, "U"}; // "S": a composite is the mean, else the sum
inline constexpr IntField n_parc{"n_parc", 1};
inline constexpr IntField n_subp{"n_subp", 1}; // marks in a partial of the first quimestre: 3 or 5
inline constexpr IntField n_subp2{"n_subp2", 1};

Fields fields();

} // namespace mater

namespace tables {
inline constexpr Schema G_ESPEC{"G_ESPEC", espec::fields};
inline constexpr Schema G_MATER{"G_MATER", mater::fields};
} // namespace tables

} // namespace tavorin
