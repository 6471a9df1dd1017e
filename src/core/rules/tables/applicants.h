#pragma once

#include "core/rules/codes.h"
#include "core/rules/tables/resized.h"
#include "core/rules/tables/students.h"

namespace tavorin {

// Those who apply for a place. Enrolment copies an applicant into a new student.
namespace inscrip {

inline constexpr IntField num_ins{"num_ins", 6};
inline constexpr TextField cedula = resized(estno::cedula, 10, "9999999999");
using estno::apellid;
using estno::fec_nac;
using estno::nombres;
using estno::sexo;
inline constexpr TextField lug_nac = resized(estno::lug_nac, 20, "!");
inline constexpr TextField provinc = resized(estno::provinc, 15, "!");
using estno::curso;
using estno::ema_e;
using estno::naciona;
using estno::paral;
using estno::plantel;
using estno::tel_est;
inline constexpr TextField pago{"pago", 6}; // "PAGADO", "COBRAR" or "ESPERA"
inline constexpr DateTimeField fec_eva{"fec_eva"};
inline constexpr GradeField nota{"nota"};
using estno::matri;

// A brother or sister among the students.
inline constexpr IntField hno{"hno", 1};
inline constexpr TextField num_hno{"num_hno", 9, "9999-9999"};
inline constexpr CodeField<YesNoLetter> s_n{"s_n", 1, "!"};

// Father.
using estno::n_padre;
inline constexpr TextField ced_pad = resized(estno::ced_pad, 10, "9999999999");
using estno::nac_pad;
inline constexpr TextField pro_pad = resized(estno::pro_pad, 20, "!");
using estno::telefo_p;
inline constexpr TextField nivel_p = resized(estno::nivel_p, 30, "!");
using estno::ema_p;
using estno::estado_p;
using estno::lug_t_p;

// Mother.
using estno::n_madre;
inline constexpr TextField ced_mad = resized(estno::ced_mad, 10, "9999999999");
using estno::nac_mad;
inline constexpr TextField pro_mad = resized(estno::pro_mad, 20, "!");
using estno::telefo_m;
inline constexpr TextField nivel_m = resized(estno::nivel_m, 30, "!");
using estno::ema_m;
using estno::estado_m;
using estno::lug_t_m;

// Home and legal representative.
inline constexpr TextField direcc1 = resized(estno::direcc1, 60, "!");
using estno::direcc2;
inline constexpr TextField ciudad = resized(estno::ciudad, 15, "!");
inline constexpr TextField parroquia = resized(estno::parroquia, 20, "!");
using estno::represe;
using estno::telefo1;
using estno::telefo3;
inline constexpr TextField ced_repre = resized(estno::ced_repre, 10, "9999999999");
using estno::email;
using estno::parentesco;
using estno::tel_rep;

Fields fields();

} // namespace inscrip

namespace tables {
inline constexpr Schema G_INSCRIP{"G_INSCRIP", inscrip::fields};
} // namespace tables

} // namespace tavorin
