#pragma once

#include "core/rules/codes.h"
#include "core/rules/tables/resized.h"
#include "core/rules/tables/students.h"
#include "core/rules/tables/subjects.h"

namespace tavorin {

// One grade record for each enrolled student and subject.
namespace mates {

using estno::num_mat;
using mater::cod_mat;

// Copies, so that lists and calculations need no other table.
using estno::apellid;
using estno::cod_ext;
using estno::curso;
using estno::espec;
using estno::grupo;
using estno::nombres;
using estno::paral;
using estno::reti;
using estno::sexo;
using mater::area;
using mater::cuan;
using mater::h_falta;
using mater::n_parc;
using mater::n_subp;
using mater::n_subp2;
using mater::nom_mat;
using mater::nume;
using mater::orden;
using mater::pr_su;
using mater::promocion;
using mater::subg;
const IntField& componentCount(Quimestre quimestre); // n_subp, n_subp2

// Of each partial.
const GradeField& component(Period period, int number); // nota111 .. nota235, numbers 1 to 5
const GradeField& partial(Period period);               // nota11 .. nota23
const TextField& criterion(Period period, int number);  // d111 .. d233, numbers 1 to 3
const TextField& behaviour(Period period);              // disc11 .. disc23
const IntField& unjustified(Period period);             // f11in .. f23in
const IntField& justified(Period period);               // f11ju .. f23ju
const GradeField& evaluationCopy(Period period);        // nota1q1p .. nota2q3p, which only the rebuild writes

// Of each quimestre.
inline constexpr GradeField nota1ex{"nota1ex"};
inline constexpr GradeField nota2ex{"nota2ex"};
inline constexpr GradeField nota1{"nota1"};
inline constexpr GradeField nota2{"nota2"};
const GradeField& exam(Quimestre quimestre);           // nota1ex, nota2ex
const GradeField& quimestreGrade(Quimestre quimestre); // nota1, nota2
const GradeField& partialsMean(Quimestre quimestre);   // nota1q, nota2q
const TextField& behaviour(Quimestre quimestre);       // disc1, disc2
const IntField& unjustified(Quimestre quimestre);      // f1in, f2in
const IntField& justified(Quimestre quimestre);        // f1ju, f2ju

// Of the year.
inline constexpr GradeField pro_not{"pro_not"};
inline constexpr TextField pro_not_c{"pro_not_c", 3};
inline constexpr GradeField recupera{"recupera"};
inline constexpr GradeField suple{"suple"};
inline constexpr GradeField remedial{"remedial"};
inline constexpr GradeField gracia{"gracia"};
inline constexpr CodeField<SupplementaryState> suple_n{"suple_n", 1};
inline constexpr CodeField<GraciaState> gracia_n{"gracia_n", 1};
inline constexpr GradeField pro_def{"pro_def"};
inline constexpr TextField comp0{"comp0", 1};
inline constexpr IntField f_tot{"f_tot", 4};

// A table may lack these.
inline constexpr TextField recome1{"recome1", 150};
inline constexpr TextField plande1{"plande1", 150};

Fields fields();

} // namespace mates

// Beside his grade records, a student of I1, I2, P0 or P1 has these, with codes in place of marks.
namespace inicial {

using estno::apellid;
using estno::cod_ext;
using estno::curso;
using estno::nombres;
using estno::num_mat;
using estno::paral;
using estno::reti;
using estno::sexo;
using mater::cod_mat;
inline constexpr TextField nom_mat = resized(mater::nom_mat, 25);
using mater::promocion;
using mater::subg;
const TextField& code(Period period);         // n11 .. n23, and n1e and n2e for the exams
const TextField& result(Quimestre quimestre); // n1, n2
const TextField& behaviour(Period period);    // comp11 .. comp23
inline constexpr TextField iniciada{"iniciada", 1, "U"};
inline constexpr TextField proceso{"proceso", 1, "U"};
inline constexpr TextField adquirida{"adquirida", 1, "U"};

Fields fields();

} // namespace inicial

namespace tables {
inline constexpr Schema G_MATES{"G_MATES", mates::fields};
inline constexpr Schema G_INICIAL{"G_INICIAL", inicial::fields};
} // namespace tables

} // namespace tavorin
