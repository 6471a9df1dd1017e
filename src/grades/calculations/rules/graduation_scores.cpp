/*
 * Turns a student's yearly averages into graduation shares, a best-graduate score and a
 * flag-bearer sum. calculateGraduationShares and recalculateBachillerato write to the record, and
 * graduationGrade adds up the shares it finds stored there, so it must run after them.
 * bestGraduateScore and flagBearerSum only read their row and return the result.
 */
#include "grades/calculations/rules/graduation_scores.h"

#include "core/rules/tables/students.h"

namespace tavorin {

using namespace estno;

// 18 becomes 9, while 13 would become 6.5 and is raised to 7. A missing average is not above 10
// and so comes back still missing.
Grade tenPoint(Grade recorded)
{
    if (recorded <= 10_grade)
        return recorded;
    return std::max(recorded / 2, passMark);
}

Grade tenPointOf(const Record& student, int year)
{
    const Grade onTen = student[nota_1(year)];
    return onTen.entered() ? onTen : tenPoint(student[nota(year)]);
}

namespace {

std::array<Grade, 9> basicYears(const Record& student)
{
    std::array<Grade, 9> years;
    for (int grade = 2; grade <= 7; ++grade)
        years[grade - 2] = student[pri_1(grade)];
    // Slots 0 to 5 hold the grades 2 to 7, so year 1 goes to slot 6 and year 3 to slot 8.
    for (int year = 1; year <= 3; ++year)
        years[5 + year] = student[nota_1(year)];
    return years;
}

Grade basicAverage(const Record& student)
{
    if (const auto years = basicYears(student); !anyMissing(years))
        return mean(years);
    // The case is chosen by the stored averages, though the mean then prefers the ten-point
    // fields. A student who has only the latter does not come in here.
    if (!anyMissing({student[pro_pri], student[nota(1)], student[nota(2)], student[nota(3)]}))
        return mean(
            {student[pro_pri], tenPointOf(student, 1), tenPointOf(student, 2), tenPointOf(student, 3)});
    if (student[p_der] == YesNoLetter::Yes)
        return tenPoint(student[nota(3)]);
    return {};
}

Grade bachilleratoAverage(Grade first, Grade second, Grade last)
{
    return anyMissing({first, second, last}) ? Grade{} : mean({first, second, last});
}

} // namespace

void calculateGraduationShares(const Record& student)
{
    const Grade basic = basicAverage(student);
    student.set(pro_basi, basic);
    student.set(pro_basi40, basic.percent(40));

    // The third year is `aprov`, which the final averages fill only for an approved student; they
    // have to be stored before this runs.
    const Grade bachillerato =
        bachilleratoAverage(tenPointOf(student, 4), tenPointOf(student, 5), student[aprov]);
    student.set(pro_bach, bachillerato);
    student.set(pro_bach40, bachillerato.percent(40));
    student.set(not_prac10, bachillerato.entered() ? student[nota6].percent(10) : Grade{});

    if (const Grade exam = student[pro_gra]; exam.entered())
        student.set(not_grad10, exam.percent(10));
    student.set(not_def, Grade{});
}

Grade graduationGrade(const Record& student)
{
    // Shares of 3.40, 3.20, 0.90 and 0.80 give 8.30.
    const std::array shares{student[pro_basi40], student[pro_bach40], student[not_grad10],
                            student[not_prac10]};
    return anyMissing(shares) ? Grade{} : sum(shares);
}

void recalculateBachillerato(const Record& student)
{
    // Converts the stored averages directly, where tenPointOf would prefer the ten-point fields.
    const Grade bachillerato =
        bachilleratoAverage(tenPoint(student[nota(4)]), tenPoint(student[nota(5)]), student[aprov]);
    // With a year missing, the earlier average and share stay, and the grade below is worked out
    // with that share.
    if (bachillerato.entered()) {
        student.set(pro_bach, bachillerato);
        student.set(pro_bach40, bachillerato.percent(40));
    }
    student.set(not_def, graduationGrade(student));
}

std::optional<BestGraduateScore> bestGraduateScore(const Record& row)
{
    const auto years = basicYears(row);
    // Looks only at the nine basic years; the bachillerato years are not tested.
    if (std::ranges::any_of(years, [](Grade year) { return year > 10_grade; }))
        return std::nullopt;

    BestGraduateScore score{.pro_basi = row[pro_basi],
                            .pro_basi40 = row[pro_basi40],
                            .pro_bach = row[pro_bach],
                            .pro_bach40 = row[pro_bach40],
                            .not_prac10 = row[not_prac10],
                            .not_grad10 = row[not_grad10]};
    // `tot_basi` is filled only here, so it stays empty when a basic year is missing, even if the
    // recorded average is used.
    if (!anyMissing(years)) {
        score.tot_basi = sum(years);
        score.pro_basi = mean(years);
        score.pro_basi40 = score.pro_basi.percent(40);
    }
    if (const Grade bachillerato = bachilleratoAverage(row[nota_1(4)], row[nota_1(5)], row[aprov]);
        bachillerato.entered()) {
        score.pro_bach = bachillerato;
        score.pro_bach40 = bachillerato.percent(40);
    }
    if (row[nota6].entered())
        score.not_prac10 = row[nota6].percent(10);
    if (row[pro_gra].entered())
        score.not_grad10 = row[pro_gra].percent(10);
    // `tot` adds whole marks and `not_def` their shares: marks of 9, 8, 7 and 10 give 34 and, from
    // 3.6, 3.2, 0.7 and 1.0, a grade of 8.5.
    score.tot = score.pro_basi + score.pro_bach + row[pro_gra] + row[nota6];
    score.not_def = score.pro_basi40 + score.pro_bach40 + score.not_grad10 + score.not_prac10;
    return score;
}

// Eleven fields from second grade, five from eighth. The flag bearers' columns, sum and divisor
// all follow this list, and the headings in flagBearersSheet must be kept in its order.
std::vector<AnyField> flagBearerYears(FlagBearerYears years)
{
    std::vector<AnyField> fields;
    if (years == FlagBearerYears::FromSecond)
        for (int grade = 2; grade <= 7; ++grade)
            fields.push_back(pri_1(grade));
    for (int year = 1; year <= 5; ++year)
        fields.push_back(nota_1(year));
    return fields;
}

Decimal flagBearerSum(const Record& row, FlagBearerYears years, int decimals)
{
    Decimal total;
    for (const AnyField& year : flagBearerYears(years))
        total += row.value(year).as<Decimal>();
    // Rounded once, after adding: at one decimal, 9.24 and 9.24 give 18.5, where rounding each
    // first would give 18.4.
    return total.rounded(decimals);
}

} // namespace tavorin
