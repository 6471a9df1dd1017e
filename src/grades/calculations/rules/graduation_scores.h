#pragma once

#include "core/rules/grade.h"
#include "platform/tables/record.h"

// The marks of a student's last years: the ten-point scale of old averages, the graduation grade,
// the best-graduate score and the flag-bearer sum. They look alike and differ on purpose.
namespace tavorin {

// An average above 10 was given on the former 20-point scale: halved, cut, and never below 7.
Grade tenPoint(Grade recorded);

// The ten-point field when it holds a value, else the conversion of the stored average.
Grade tenPointOf(const Record& student, int year); // nota1 .. nota5

// The graduation grade's shares, kept in the student's record; its grade becomes 0 until it is
// worked out again. The basic average takes the first case that applies: the nine yearly
// averages of grades 2 to 10, the primary certificate with grades 8 to 10, or the 10th grade
// of a student who finished basic education by own rights. The thesis share stands only beside a
// bachillerato average, and a national-exam share typed by hand survives a missing exam mark.
void calculateGraduationShares(const Record& student);

// The four shares, or 0 while one of them is missing.
Grade graduationGrade(const Record& student);

// After a year of bachillerato was typed over: its average and share from the years as they now
// stand, on ten points, and then the grade. A thesis share is left as it is.
void recalculateBachillerato(const Record& student);

// The best graduate scores every share it can, each on its own: unlike the graduation grade, a
// thesis share needs no bachillerato average, a missing share leaves what the student record holds,
// and the score is the sum of the shares whether or not all are there. It reads the ten-point
// fields as they stand.
struct BestGraduateScore {
    Grade tot_basi;
    Grade pro_basi, pro_basi40;
    Grade pro_bach, pro_bach40;
    Grade not_prac10, not_grad10;
    Grade tot, not_def;
};

// Nothing while a basic average is still on twenty points.
std::optional<BestGraduateScore> bestGraduateScore(const Record& row);

// The flag bearers' sum of yearly averages is rounded, not cut, to the chosen decimals; the other
// sums of averages in these documents keep every hundredth and their means are cut.
enum class FlagBearerYears { FromEighth, FromSecond };
std::vector<AnyField> flagBearerYears(FlagBearerYears years);
Decimal flagBearerSum(const Record& row, FlagBearerYears years, int decimals);

} // namespace tavorin
