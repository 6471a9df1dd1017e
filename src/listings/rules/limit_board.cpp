/*
 * Turns a numbered choice of period into the grade field to read, the title to print and a limit
 * test, then builds a board showing only the grades that pass. grade() and title() both decode the
 * option through partialOf, so the printed title and the grades shown agree. missingRecords
 * separately lists the gaps in the class's records.
 */
#include "listings/rules/limit_board.h"

#include "core/rules/tables/grade_records.h"

namespace tavorin {
namespace {

// The options in the order of the screen: each quimestre's partials, then the quimestre itself.
std::optional<Period> partialOf(int option)
{
    // Options 1 to 3 are the first quimestre's partials and 5 to 7 the second's, so 6 gives
    // partial 6 - 4 = 2. Options 4, 8 and 9 are not partials.
    if (option == 4 || option >= 8)
        return std::nullopt;
    return option < 4 ? Period{Quimestre::First, option} : Period{Quimestre::Second, option - 4};
}

} // namespace

const GradeField& LimitChoice::grade() const
{
    if (const std::optional<Period> period = partialOf(option))
        return mates::partial(*period);
    if (option == 9)
        return mates::pro_def;
    // Only the quimestres are left at this point: 4 is the first and 8 the second.
    return mates::quimestreGrade(option == 4 ? Quimestre::First : Quimestre::Second);
}

QString LimitChoice::title() const
{
    if (const std::optional<Period> period = partialOf(option))
        return quimestreCaption(period->quimestre) + u' ' + periodOrdinal(period->partial) + "Parcial";
    if (option == 9)
        return "Promedio Final";
    return quimestreCaption(option == 4 ? Quimestre::First : Quimestre::Second);
}

bool LimitChoice::passes(Grade grade) const
{
    // The limit itself passes in both directions.
    return direction == 1 ? grade <= limit : grade >= limit;
}

BoardRequest limitBoard(const QString& curso, const QString& paral)
{
    return {.curso = curso, .paral = paral, .ofStudents = true};
}

Table limitBoardTable(const ClassBoard& board, const LimitChoice& choice)
{
    const int count = board.count();
    const auto passes = [&choice](const Record& grade) { return choice.passes(grade[choice.grade()]); };
    return boardTable(board,
                      {.student = {{junta::mat, [count](const BoardStudent&) { return Value{count}; }}},
                       .group = {gradeValue("n",
                                            [&choice, passes](const Record& grade) {
                                                // A grade that fails the test is replaced by an
                                                // empty one, so its cell prints nothing.
                                                return passes(grade) ? grade[choice.grade()] : Grade{};
                                            }),
                                 // A 0 that passes is shown, one that does not is not.
                                 {"s", FieldType::Logical, 1, 0,
                                  [passes](const Record& grade) { return Value{passes(grade)}; }}},
                       .nameWidth = 24});
}

QStringList missingRecords(const ClassBoard& board)
{
    QStringList lines;
    for (const BoardStudent& student : board.students)
        for (int group = ClassBoard::firstGroup; group < ClassBoard::firstGroup + board.count(); ++group)
            if (!student[group])
                lines << "algo raro "
                             + board.subject(group)[mater::cod_mat].leftJustified(mater::cod_mat.width)
                             + student.first[estno::num_mat];
    return lines;
}

} // namespace tavorin
