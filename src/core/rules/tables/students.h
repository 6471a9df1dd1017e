/*
 * Declares the columns of the student record, and with them the fields that many other tables
 * share. Grade records, attendance, parents and staff take names from `estno` by
 * using-declarations, so each such field has one definition and a change here reaches them all. A
 * table that needs another width goes through `resized` instead. Columns that differ only by a
 * number have no constant; accessors make them from a pattern. The schemas at the end tie each
 * table's name to its list of columns.
 */
#pragma once

#include "core/rules/codes.h"
#include "core/rules/grade.h"
#include "core/rules/period.h"
#include "core/rules/tables/reference_lists.h"

namespace tavorin {

// Every student of the school, enrolled this year or not. The record goes on from year to year.
namespace estno {

// Identity and placement.
inline constexpr TextField num_mat{"num_mat", 9, "9999-9999"};
// After the name come the width and, where there is one, the mask for typing.
inline constexpr TextField apellid{"apellid", 30, "!"};
inline constexpr TextField nombres{"nombres", 30, "!"};
inline constexpr TextField sexo{"sexo", 1, "!"};
inline constexpr IntField ced_est{"ced_est", 1}; // 1 "Cédula", 2 "Otro"
// The parents' table uses this same field for its identity number, so its width and mask must suit
// both.
inline constexpr TextField cedula{"cedula", 15, "!"};
// The staff tables share this field for their own dates.
inline constexpr DateField fec_nac{"fec_nac"};
inline constexpr TextField lug_nac{"lug_nac", 20};
inline constexpr TextField provinc{"provinc", 20};
// The parents' table holds this name at 4 characters through `resized`, so a change of width here
// does not reach it.
inline constexpr TextField naciona{"naciona", 15};
inline constexpr TextField cod_minedu{"cod_minedu", 15};
// A letter and a digit, such as B1 or P0. The second class of a teacher, `curso1`, repeats this
// width and mask by hand and does not follow a change here.
inline constexpr TextField curso{"curso", 2, "U9"};
inline constexpr TextField espec{"espec", 1, "U"};
inline constexpr TextField paral{"paral", 1, "U"};
inline constexpr TextField grupo{"grupo", 1, "U"};
using extensiones::cod_ext;
// The width and mask repeat those of `cod_ext`, which is declared elsewhere. If campus codes grow,
// both must change, or an old code no longer fits here.
inline constexpr TextField cod_ext_p{"cod_ext_p", 3, "999"}; // before the last transfer

// Enrolment.
inline constexpr CodeField<Enrolment> matri{"matri", 1};
// The YesNoWord columns are two characters wide, for words such as "SI"; the YesNoLetter columns
// hold one, such as "S".
inline constexpr CodeField<YesNoWord> mat_auto{"mat_auto", 2, "UU"};
inline constexpr TextField mat_ord{"mat_ord", 1, "U"};
inline constexpr CodeField<YesNoWord> mat_condic{"mat_condic", 2, "UU"};
inline constexpr TextField observa{"observa", 80};
inline constexpr TextField observa1{"observa1", 80};
inline constexpr TextField observa2{"observa2", 80};
inline constexpr IntField veces{"veces", 1};
inline constexpr IntField folio{"folio", 4};
inline constexpr DateField fec_mat{"fec_mat"};
inline constexpr TextField plantel{"plantel", 50};
inline constexpr CodeField<Withdrawal> reti{"reti", 1, "U"}; // anything but a blank is a withdrawal
inline constexpr DateField fec_ret{"fec_ret"};
inline constexpr CodeField<Standing> sta_col{"sta_col", 1};
inline constexpr TextField ord{"ord", 1};
inline constexpr TextField ini_cambio{"ini_cambio", 4};
inline constexpr DateTimeField fec_cambio{"fec_cambio"};
inline constexpr CodeField<YesNoLetter> si_no{"si_no", 1}; // "S": has a usable photo

// Home and person.
inline constexpr TextField ema_e{"ema_e", 40};
inline constexpr TextField tel_est{"tel_est", 10, "9999999999"};
inline constexpr IntField vivecon{"vivecon", 1};
inline constexpr IntField sus2{"sus2", 1};
// The staff tables cut this to 25 characters under the same name, so a longer address from here
// would not fit there.
inline constexpr TextField direcc1{"direcc1", 60};
inline constexpr TextField dir_num{"dir_num", 10};
inline constexpr TextField direcc2{"direcc2", 60};
inline constexpr TextField ciudad{"ciudad", 20};
using extensiones::canton;
using extensiones::parroquia;
inline constexpr TextField dir_pro{"dir_pro", 20};
inline constexpr TextField telefo1{"telefo1", 10, "9999999999"};
inline constexpr TextField telefo2{"telefo2", 10, "9999999999"};
inline constexpr TextField telefo3{"telefo3", 10, "9999999999"};
using etnias::etnia;
// This field and the next also make up the disability card table, beside the student's number.
inline constexpr TextField capacidad{"capacidad", 30};
inline constexpr TextField n_carne{"n_carne", 12};
inline constexpr IntField por_d{"por_d", 3};
inline constexpr TextField deporte1{"deporte1", 30};
inline constexpr TextField arte1{"arte1", 30};
inline constexpr TextField hermano{"hermano", 40};

// Father.
inline constexpr TextField n_padre{"n_padre", 40};
inline constexpr IntField ced_p{"ced_p", 1};
inline constexpr TextField ced_pad{"ced_pad", 15, "!"};
inline constexpr TextField nac_pad{"nac_pad", 15};
inline constexpr TextField pro_pad{"pro_pad", 20};
inline constexpr TextField telefo_p{"telefo_p", 10, "9999999999"};
inline constexpr TextField nivel_p{"nivel_p", 30};
inline constexpr TextField ema_p{"ema_p", 40};
inline constexpr TextField traba_p{"traba_p", 30};
inline constexpr TextField lug_t_p{"lug_t_p", 40};
inline constexpr TextField tel_t_p{"tel_t_p", 10, "9999999999"};
inline constexpr IntField estado_p{"estado_p", 1};

// Mother.
inline constexpr TextField n_madre{"n_madre", 40};
// From here to `estado_m` the widths and masks match those of the father's columns one for one. A
// change to one parent's column usually needs its twin changed as well.
inline constexpr IntField ced_m{"ced_m", 1};
inline constexpr TextField ced_mad{"ced_mad", 15, "!"};
inline constexpr TextField nac_mad{"nac_mad", 15};
inline constexpr TextField pro_mad{"pro_mad", 20};
inline constexpr TextField telefo_m{"telefo_m", 10, "9999999999"};
inline constexpr TextField nivel_m{"nivel_m", 30};
inline constexpr TextField ema_m{"ema_m", 40};
inline constexpr TextField traba_m{"traba_m", 30};
inline constexpr TextField lug_t_m{"lug_t_m", 40};
inline constexpr TextField tel_t_m{"tel_t_m", 10, "9999999999"};
inline constexpr IntField estado_m{"estado_m", 1};

// Legal representative.
inline constexpr TextField represe{"represe", 40};
inline constexpr IntField ced_r{"ced_r", 1};
inline constexpr TextField ced_repre{"ced_repre", 15, "!"};
inline constexpr TextField tel_rep{"tel_rep", 10, "9999999999"};
// The parents' and staff tables take this very field, so its width of 40 holds for them too.
// `ema_rep`, for billing, is a separate column.
inline constexpr TextField email{"email", 40};
inline constexpr IntField parentesco{"parentesco", 1};

// Billing, shared with the fee program. A table may lack the amounts.
inline constexpr TextField ced_rep{"ced_rep", 15};
inline constexpr TextField nom_rep{"nom_rep", 40};
inline constexpr TextField dir_rep{"dir_rep", 132};
inline constexpr TextField ema_rep{"ema_rep", 40};
inline constexpr TextField tpidprov{"tpidprov", 2};
inline constexpr TextField tipocomp{"tipocomp", 2};
inline constexpr TextField parterelvt{"parterelvt", 2};
inline constexpr DecimalField val_pen{"val_pen", 9, 2};
inline constexpr DecimalField val_des{"val_des", 9, 2};
inline constexpr DecimalField val_pag{"val_pag", 9, 2};
inline constexpr DecimalField val_banco{"val_banco", 9, 2};

// Results of the year.
inline constexpr GradeField aprov1q{"aprov1q"};
inline constexpr GradeField aprov2q{"aprov2q"};
inline constexpr GradeField aprov_q{"aprov_q"};
inline constexpr GradeField aprov{"aprov"};
inline constexpr CodeField<Result> ap_re{"ap_re", 1};
inline constexpr CodeField<Result> ap_su{"ap_su", 1};
inline constexpr CodeField<YesNoWord> recup{"recup", 2};
// A yes or no word here. In the grade records `suple` is a mark, so the namespace decides which
// one is meant.
inline constexpr CodeField<YesNoWord> suple{"suple", 2};
inline constexpr CodeField<YesNoWord> remed{"remed", 2};
inline constexpr CodeField<YesNoWord> graci{"graci", 2};
// Not to be confused with `graci` above, which is a yes or no word, or with `gracia` in the grade
// records, which is a mark. Here it is a flag.
inline constexpr BoolField gracia{"gracia"};
inline constexpr CodeField<YesNoWord> faltas{"faltas", 2}; // "SI": lost the year by absences
inline constexpr IntField marca{"marca", 1};               // 1: a class print includes his card
// One letter for the whole quimestre. The columns of its partials, comp11 to comp13, have no
// constants and come from behaviour(Period).
inline constexpr TextField comp1{"comp1", 1, "U"};
inline constexpr TextField comp2{"comp2", 1, "U"};
inline constexpr BoolField c1f{"c1f"};
inline constexpr BoolField c2f{"c2f"};
inline constexpr TextField compor{"compor", 1, "U"};
const GradeField& quimestreAverage(Quimestre quimestre); // aprov1q, aprov2q
// The tables with codes in place of marks hand out these same fields as their own behaviour
// columns. A period that is an exam is an Error.
const TextField& behaviour(Period period);               // comp11 .. comp23
// The argument's type chooses between the overloads: a Quimestre gives one of the two constants, a
// Period one of six numbered columns.
const TextField& behaviour(Quimestre quimestre);         // comp1, comp2
const BoolField& behaviourFixed(Quimestre quimestre);    // c1f, c2f
// The six partials are numbered in one run, unlike the behaviour columns, which name the quimestre
// and the partial.
const IntField& lateArrivals(Period period);             // at1 .. at6

// Earlier years: `pri` is grades 2 to 7, and `nota` 1 to 5 is B1 to D2. An old average may be on 20
// points; "_1" is the same on 10, "_a" its school year and "_d" its behaviour.
const GradeField& pri(int grade);
const GradeField& pri_1(int grade);
const TextField& pri_a(int grade);
const TextField& pri_d(int grade);
// Takes the years 1 to 5 only; the graduation columns nota6 to nota8 are reached by their
// constants.
const GradeField& nota(int year);
const GradeField& nota_1(int year);
const TextField& nota_a(int year);
inline constexpr TextField campo_a{"campo_a", 77};
inline constexpr TextField pro_primar{"pro_primar", 13};
inline constexpr GradeField pro_pri{"pro_pri"};

// Graduation.
inline constexpr GradeField nota6{"nota6"};
inline constexpr GradeField nota7{"nota7"};
inline constexpr GradeField nota8{"nota8"};
inline constexpr CodeField<YesNoLetter> p_der{"p_der", 1, "U"};
inline constexpr GradeField pro_basi{"pro_basi"};
inline constexpr GradeField pro_basi40{"pro_basi40"};
inline constexpr GradeField pro_bach{"pro_bach"};
inline constexpr GradeField pro_bach40{"pro_bach40"};
inline constexpr GradeField pro_gra{"pro_gra"};
inline constexpr GradeField not_grad10{"not_grad10"};
inline constexpr GradeField not_prac10{"not_prac10"};
inline constexpr GradeField not_def{"not_def"};
inline constexpr TextField n_acta{"n_acta", 10};
inline constexpr DateField fec_gra{"fec_gra"};

// A field declared above reaches the schema only if it is also in this function's list, so a new
// column needs both.
Fields fields();

} // namespace estno

// The disability cards, which the counselling department keeps and we only read.
namespace dobe {

using estno::capacidad;
using estno::n_carne;
using estno::num_mat;

Fields fields();

} // namespace dobe

namespace tables {
// The schema holds the function and not a finished list, because the numbered fields exist only
// once their families are built at run time.
inline constexpr Schema G_ESTNO{"G_ESTNO", estno::fields};
inline constexpr Schema G_DOBE{"G_DOBE", dobe::fields};
} // namespace tables

} // namespace tavorin
