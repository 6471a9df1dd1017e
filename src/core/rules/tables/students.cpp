/*
 * Finds the student's columns by period, quimestre, grade or year, and lists the whole record.
 * Names that follow a pattern come from static families, built on the first call, and the rest are
 * constants from the header. The list joins both: first the constants in one block, then the
 * numbered columns through the same accessors that other code calls.
 */
#include "core/rules/tables/students.h"

#include "core/rules/tables/field_family.h"

namespace tavorin {

const GradeField& estno::quimestreAverage(Quimestre quimestre)
{
    // Any value other than First gives the second quimestre's field. The other two accessors that
    // choose between constants do the same.
    return quimestre == Quimestre::First ? aprov1q : aprov2q;
}

const TextField& estno::behaviour(Period period)
{
    // Only partials have a column here. An exam's partial 4 lies outside the second range and is
    // an Error.
    static const FieldFamily<TextField> family{"comp{1..2}{1..3}", 1, "U"};
    return family(numberOf(period.quimestre), period.partial);
}

const TextField& estno::behaviour(Quimestre quimestre)
{
    return quimestre == Quimestre::First ? comp1 : comp2;
}

const BoolField& estno::behaviourFixed(Quimestre quimestre)
{
    return quimestre == Quimestre::First ? c1f : c2f;
}

const IntField& estno::lateArrivals(Period period)
{
    // One range covers the whole year, so the period's code is the number, with no split into
    // quimestre and partial. Code 6 gives at6.
    static const FieldFamily<IntField> family{"at{1..6}", 3};
    return family(period.code());
}

const GradeField& estno::pri(int grade)
{
    // The range starts at 2, so grade 2 is place 0 and grade 7 place 5. Grade 1 is an Error, not
    // the first field.
    static const FieldFamily<GradeField> family{"pri{2..7}"};
    return family(grade);
}

const GradeField& estno::pri_1(int grade)
{
    static const FieldFamily<GradeField> family{"pri{2..7}_1"};
    return family(grade);
}

const TextField& estno::pri_a(int grade)
{
    // The width 9 is the length of the mask, its dash included.
    static const FieldFamily<TextField> family{"pri{2..7}_a", 9, "9999-9999"};
    return family(grade);
}

const TextField& estno::pri_d(int grade)
{
    static const FieldFamily<TextField> family{"pri{2..7}_d", 1};
    return family(grade);
}

const GradeField& estno::nota(int year)
{
    // Only years 1 to 5 belong to the family. nota6 to nota8 are constants of their own, and
    // nota(6) is an Error.
    static const FieldFamily<GradeField> family{"nota{1..5}"};
    return family(year);
}

const GradeField& estno::nota_1(int year)
{
    static const FieldFamily<GradeField> family{"nota{1..5}_1"};
    return family(year);
}

const TextField& estno::nota_a(int year)
{
    static const FieldFamily<TextField> family{"nota{1..5}_a", 9, "9999-9999"};
    return family(year);
}

Fields estno::fields()
{
    Fields all{
        num_mat,  apellid,    nombres,    sexo,    ced_est,    cedula,     fec_nac,    lug_nac,   provinc,
        naciona,  cod_minedu, curso,      espec,   paral,      grupo,      cod_ext,    cod_ext_p, matri,
        mat_auto, mat_ord,    mat_condic, observa, observa1,   observa2,   veces,      folio,     fec_mat,
        plantel,  reti,       fec_ret,    sta_col, ord,        ini_cambio, fec_cambio, si_no,     ema_e,
        tel_est,  vivecon,    sus2,       direcc1, dir_num,    direcc2,    ciudad,     canton,    parroquia,
        dir_pro,  telefo1,    telefo2,    telefo3, etnia,      capacidad,  n_carne,    por_d,     deporte1,
        arte1,    hermano,    n_padre,    ced_p,   ced_pad,    nac_pad,    pro_pad,    telefo_p,  nivel_p,
        ema_p,    traba_p,    lug_t_p,    tel_t_p, estado_p,   n_madre,    ced_m,      ced_mad,   nac_mad,
        pro_mad,  telefo_m,   nivel_m,    ema_m,   traba_m,    lug_t_m,    tel_t_m,    estado_m,  represe,
        ced_r,    ced_repre,  tel_rep,    email,   parentesco, ced_rep,    nom_rep,    dir_rep,   ema_rep,
        tpidprov, tipocomp,   parterelvt, val_pen, val_des,    val_pag,    val_banco,  aprov1q,   aprov2q,
        aprov_q,  aprov,      ap_re,      ap_su,   recup,      suple,      remed,      graci,     gracia,
        faltas,   marca,      comp1,      comp2,   c1f,        c2f,        compor,     campo_a,   pro_primar,
        pro_pri,  nota6,      nota7,      nota8,   p_der,      pro_basi,   pro_basi40, pro_bach,  pro_bach40,
        pro_gra,  not_grad10, not_prac10, not_def, n_acta,     fec_gra};
    // Each partial adds its behaviour and its late arrivals side by side. comp1 and comp2, for the
    // quimestres, are already in the block above.
    for (const Period period : allPartials)
        all += {behaviour(period), lateArrivals(period)};
    // The bounds here and in the next loop repeat the ranges of the patterns. A wider loop alone
    // would end in an Error, and a wider pattern alone would leave its new columns out of the
    // list.
    for (int grade = 2; grade <= 7; ++grade)
        all += {pri(grade), pri_1(grade), pri_a(grade), pri_d(grade)};
    for (int year = 1; year <= 5; ++year)
        all += {nota(year), nota_1(year), nota_a(year)};
    return all;
}

Fields dobe::fields()
{
    // These are the very fields of the student record, so a card's values have the same names and
    // widths in both tables.
    return {num_mat, n_carne, capacidad};
}

} // namespace tavorin
