/*
 * Builds the columns of the class files and of the eight history tables. classFileFields starts
 * with the same twelve columns for each period and goes on with those of a partial or of an exam.
 * historyFields adds two more at the end, so a history row begins with the class file's columns in
 * the same order.
 */
#include "core/rules/tables/history.h"

#include "core/rules/tables/field_family.h"

namespace tavorin {
namespace {

using namespace mates;

void addPartialColumns(Fields& all, Period period)
{
    all += {partial(period)};
    for (int number = 1; number <= 5; ++number)
        all += {component(period, number)};
    all += {behaviour(period), criterion(period, 1), criterion(period, 2), criterion(period, 3),
            cod_ext,           justified(period),    unjustified(period),  cuan};
    // Four kinds of fifteen marks make 60 columns, kind by kind: ta1 to ta15 come first and le15
    // is the last.
    for (int kind = 1; kind <= 4; ++kind)
        for (int number = 1; number <= historial::singleMarks; ++number)
            all += {historial::singleMark(kind, number)};
}

void addExamColumns(Fields& all, Quimestre quimestre)
{
    all += {exam(quimestre)};
    for (const Period period : partialsOf(quimestre))
        all += {partial(period)};
    all += {quimestreGrade(quimestre), cod_ext, cuan};
    // The second quimestre adds nota1 beside its own nota2. In the first, quimestreGrade has
    // already given nota1, and adding it here would list it twice.
    if (quimestre == Quimestre::Second)
        all += {nota1, pro_not, suple_n};
    all += {historial::recome, historial::plande};
}

// The schemas take a function without parameters, so the period is fixed by template arguments.
// Partial 4 stands for the exam.
template <int quimestre, int partial>
Fields historyFields()
{
    Fields all = historial::classFileFields({Quimestre{quimestre}, partial});
    all += {historial::fecha, historial::inicial};
    return all;
}

} // namespace

const GradeField& historial::singleMark(int component, int number)
{
    using Family = FieldFamily<GradeField>;
    // The families are built in place in the array, since a FieldFamily cannot be copied.
    static const std::array families{Family{"ta{1..15}"}, Family{"ai{1..15}"}, Family{"ag{1..15}"},
                                     Family{"le{1..15}"}};
    // Component 1 is place 0. A component outside 1 to 4 makes at() throw std::out_of_range, while
    // a number outside 1 to 15 is the family's Error.
    return families.at(component - 1)(number);
}

Fields historial::classFileFields(Period period)
{
    Fields all{num_mat,      cod_mat, resized(nom_mat, 30), apellid, nombres, curso,
               estno::espec, paral,   estno::matri,         n_parc,  n_subp,  n_subp2};
    if (period.isExam())
        addExamColumns(all, period.quimestre);
    else
        addPartialColumns(all, period);
    return all;
}

const Schema& tables::history(Period period)
{
    static constexpr std::array<Schema, 8> schemas{{{"notas1q1p", historyFields<1, 1>},
                                                    {"notas1q2p", historyFields<1, 2>},
                                                    {"notas1q3p", historyFields<1, 3>},
                                                    {"notas1q", historyFields<1, 4>},
                                                    {"notas2q1p", historyFields<2, 1>},
                                                    {"notas2q2p", historyFields<2, 2>},
                                                    {"notas2q3p", historyFields<2, 3>},
                                                    {"notas2q", historyFields<2, 4>}}};
    // The array must keep its order for this sum: the second quimestre's partial 3 gives 4*1 + 3 -
    // 1 = 6, notas2q3p, and the first exam gives 3, notas1q.
    return schemas.at(4 * (numberOf(period.quimestre) - 1) + period.partial - 1);
}

} // namespace tavorin
