#pragma once

#include "core/rules/tables/students.h"
#include "core/rules/tables/subjects.h"

namespace tavorin {

// The absences of a student in a subject on one day.
namespace faltas {

using estno::num_mat;
using mater::cod_mat;
using mater::nom_mat;
inline constexpr IntField parcial{"parcial", 1}; // the period's code, 1 to 6
inline constexpr TextField fech{"fech", 10};     // the date as dd/mm/yyyy
inline constexpr DateField fecha{"fecha"};
using estno::apellid;
using estno::curso;
using estno::espec;
using estno::nombres;
using estno::paral;
inline constexpr IntField inj{"inj", 2};
inline constexpr IntField jus{"jus", 2};

Fields fields();

} // namespace faltas

// Whether a student came late on one day.
namespace atrasos {

using faltas::apellid;
using faltas::curso;
using faltas::espec;
using faltas::fech;
using faltas::fecha;
using faltas::nombres;
using faltas::num_mat;
using faltas::paral;
using faltas::parcial;
inline constexpr IntField atraso{"atraso", 1};

Fields fields();

} // namespace atrasos

namespace tables {
inline constexpr Schema G_FALTAS{"G_FALTAS", faltas::fields};
inline constexpr Schema G_ATRASO{"G_ATRASO", atrasos::fields};
} // namespace tables

} // namespace tavorin
