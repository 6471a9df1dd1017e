/*
 * Turns a period, a quimestre or a number into the column that holds the value, and lists the
 * columns of the two grade tables. Accessors with a name pattern build their FieldFamily on the
 * first call and keep it as a static, so the references they return stay valid. Accessors with two
 * named constants choose between them. The lists call the same accessors, so they cannot spell a
 * name differently.
 */
#include "core/rules/tables/grade_records.h"

#include "core/rules/tables/field_family.h"

namespace tavorin {

const IntField& mates::componentCount(Quimestre quimestre)
{
    return quimestre == Quimestre::First ? n_subp : n_subp2;
}

const GradeField& mates::component(Period period, int number)
{
    // For the second quimestre, partial 1 and number 3 the place is ((2-1)*3 + (1-1))*5 + (3-1) =
    // 17, which is nota213.
    static const FieldFamily<GradeField> family{"nota{1..2}{1..3}{1..5}"};
    return family(numberOf(period.quimestre), period.partial, number);
}

const GradeField& mates::partial(Period period)
{
    // An exam counts as partial 4, outside the range 1 to 3, so asking for one is an Error. The
    // same holds for the other accessors here with that range.
    static const FieldFamily<GradeField> family{"nota{1..2}{1..3}"};
    return family(numberOf(period.quimestre), period.partial);
}

const TextField& mates::criterion(Period period, int number)
{
    // The width 1 and the mask "U" go to each TextField of the family, after its name.
    static const FieldFamily<TextField> family{"d{1..2}{1..3}{1..3}", 1, "U"};
    return family(numberOf(period.quimestre), period.partial, number);
}

const TextField& mates::behaviour(Period period)
{
    static const FieldFamily<TextField> family{"disc{1..2}{1..3}", 1, "U"};
    return family(numberOf(period.quimestre), period.partial);
}

const IntField& mates::unjustified(Period period)
{
    static const FieldFamily<IntField> family{"f{1..2}{1..3}in", 3};
    return family(numberOf(period.quimestre), period.partial);
}

const IntField& mates::justified(Period period)
{
    static const FieldFamily<IntField> family{"f{1..2}{1..3}ju", 3};
    return family(numberOf(period.quimestre), period.partial);
}

const GradeField& mates::evaluationCopy(Period period)
{
    static const FieldFamily<GradeField> family{"nota{1..2}q{1..3}p"};
    return family(numberOf(period.quimestre), period.partial);
}

const GradeField& mates::exam(Quimestre quimestre)
{
    return quimestre == Quimestre::First ? nota1ex : nota2ex;
}

const GradeField& mates::quimestreGrade(Quimestre quimestre)
{
    return quimestre == Quimestre::First ? nota1 : nota2;
}

const GradeField& mates::partialsMean(Quimestre quimestre)
{
    // This is a different column from quimestreGrade's: nota1q here, nota1 there.
    static const FieldFamily<GradeField> family{"nota{1..2}q"};
    return family(numberOf(quimestre));
}

const TextField& mates::behaviour(Quimestre quimestre)
{
    static const FieldFamily<TextField> family{"disc{1..2}", 1, "U"};
    return family(numberOf(quimestre));
}

const IntField& mates::unjustified(Quimestre quimestre)
{
    static const FieldFamily<IntField> family{"f{1..2}in", 4};
    return family(numberOf(quimestre));
}

const IntField& mates::justified(Quimestre quimestre)
{
    static const FieldFamily<IntField> family{"f{1..2}ju", 4};
    return family(numberOf(quimestre));
}

Fields mates::fields()
{
    Fields all{cod_mat, num_mat, apellid,   nombres, sexo,   curso,   espec,  paral,
               grupo,   cod_ext, reti,      nom_mat, area,   orden,   nume,   subg,
               pr_su,   cuan,    promocion, n_parc,  n_subp, n_subp2, h_falta};
    // Each quimestre adds its three partials, of 13 columns each, and then six columns of its own,
    // 45 in all.
    for (const Quimestre quimestre : quimestres) {
        for (const Period period : partialsOf(quimestre)) {
            // The limit repeats the last range in component's pattern. A sixth number would be an
            // Error until the pattern grows too.
            for (int number = 1; number <= 5; ++number)
                all += {component(period, number)};
            all += {partial(period),   criterion(period, 1), criterion(period, 2), criterion(period, 3),
                    behaviour(period), unjustified(period),  justified(period),    evaluationCopy(period)};
        }
        all += {partialsMean(quimestre), exam(quimestre),        quimestreGrade(quimestre),
                behaviour(quimestre),    unjustified(quimestre), justified(quimestre)};
    }
    all += {pro_not,  pro_not_c, recupera, suple, remedial, gracia, suple_n,
            gracia_n, pro_def,   comp0,    f_tot, recome1,  plande1};
    return all;
}

const TextField& inicial::code(Period period)
{
    static const FieldFamily<TextField> partials{"n{1..2}{1..3}", 2, "!"};
    static const FieldFamily<TextField> exams{"n{1..2}e", 2, "!"};
    const int quimestre = numberOf(period.quimestre);
    // The exam has to be told apart first, because the partials' pattern stops at 3 and would
    // refuse it. The first quimestre's exam gives n1e, its second partial n12.
    return period.isExam() ? exams(quimestre) : partials(quimestre, period.partial);
}

const TextField& inicial::result(Quimestre quimestre)
{
    static const FieldFamily<TextField> family{"n{1..2}", 2, "!"};
    return family(numberOf(quimestre));
}

const TextField& inicial::behaviour(Period period)
{
    // The student record's own field is handed out, so both tables have this column under one
    // name, width and mask.
    return estno::behaviour(period);
}

Fields inicial::fields()
{
    Fields all{cod_mat, num_mat, apellid, nombres, curso, paral, cod_ext, sexo, reti, nom_mat, subg};
    for (const Quimestre quimestre : quimestres) {
        // The result comes ahead of its codes: n1, n11, n12, n13, n1e, and then n2 with its own.
        all += {result(quimestre)};
        for (const Period period : partialsOf(quimestre))
            all += {code(period)};
        all += {code(Period::exam(quimestre))};
    }
    // The behaviour columns of both quimestres stand together after all the codes, not beside the
    // codes of their partial.
    for (const Period period : allPartials)
        all += {behaviour(period)};
    all += {promocion, iniciada, proceso, adquirida};
    return all;
}

} // namespace tavorin
