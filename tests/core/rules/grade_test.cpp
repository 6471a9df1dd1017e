/*
 * Pins down the arithmetic and limits of Grade and the order and naming of courses. A grade counts
 * whole hundredths and is cut, so the expected values are exact and need no tolerance. Numbers out
 * of range are refused both on construction and when read from a table field.
 */
#include "core/rules/course.h"
#include "core/rules/grade.h"
#include "core/rules/subject_code.h"
#include "platform/base/error.h"
#include "platform/tables/table.h"
#include "support/printers.h"

namespace tavorin {
namespace {

TEST(Grade, CutsAndNeverRounds)
{
    // Binary fractions could add up to just under 24.6 and be cut to 8.19, so the sum has to be
    // exact.
    EXPECT_EQ(mean({8.2_grade, 8.2_grade, 8.2_grade}), 8.2_grade);
    EXPECT_EQ(mean({7_grade, 7_grade, 6.99_grade}), 6.99_grade);
    // 80 percent of 7.66 is 6.128, which is cut to 6.12.
    EXPECT_EQ((7.66_grade).percent(80), 6.12_grade);
    EXPECT_EQ(Grade{6.999_dec}, 6.99_grade);
    // With no grades there is nothing to divide by, and the mean is missing.
    EXPECT_TRUE(mean(std::vector<Grade>{}).missing());
}

TEST(Grade, FailsOnlyWhenEnteredAndBelowSeven)
{
    // A grade not entered is not a failed one, so code that counts failures need not filter out
    // blanks first.
    EXPECT_FALSE(Grade{}.failing());
    EXPECT_TRUE((0.01_grade).failing());
    EXPECT_TRUE((6.99_grade).failing());
    EXPECT_FALSE((7_grade).failing());
    EXPECT_TRUE(anyMissing({7_grade, {}, 9_grade}));
    EXPECT_FALSE(anyMissing({7_grade, 0.01_grade}));
}

// A number of more hundredths than a grade holds is refused, whether given or read from a field:
// 42949681.00 is never the 8.04 of its lower bits, nor a double of 1e300 anything at all.
TEST(Grade, ANumberTooLargeForAGradeIsRefused)
{
    // The limits are those of a 32-bit count of hundredths; the lowest is written as a subtraction
    // because 2147483648 does not fit an int.
    EXPECT_EQ(Grade::of(21474836.47_dec), Grade::fromHundredths(2147483647));
    EXPECT_EQ(Grade::of(-21474836.48_dec), Grade::fromHundredths(-2147483647 - 1));
    for (const Decimal number :
         {42949681_dec, 21474836.48_dec, -21474836.49_dec, *Decimal::fromDouble(1e300)}) {
        SCOPED_TRACE(number.toString().toStdString());
        EXPECT_EQ(Grade::of(number), std::nullopt);
        EXPECT_THROW(Grade{number}, Error);
    }
    // The column is 12 wide and can hold more than a grade can. `fitting` reports that as no
    // value, while the index operator throws.
    const GradeField wide{"suple"};
    const Table table = Table::inMemory({DecimalField{"suple", 12, 2}});
    const Record record = table.append([](const Record& row) {
        row.set(DecimalField{"suple", 12, 2}, 42949681_dec);
    });
    EXPECT_EQ(record.fitting(wide), std::nullopt);
    EXPECT_THROW(record[wide], Error);
    record.set(DecimalField{"suple", 12, 2}, 8.04_dec);
    EXPECT_EQ(record[wide], 8.04_grade);
}

TEST(Course, HasItsSuccessorGroupAndLabel)
{
    // An empty `next` or `group` means there is none. P0 shares group and label with I2 but leads
    // nowhere, and DD, which follows D3, belongs to no group.
    const struct {
        const char* course;
        const char* next;
        const char* group;
        const char* label;
    } cases[] = {
        {"I2", "P1", "Nivel Inicial", "IN.2"}, {"P0", "", "Nivel Inicial", "IN.2"},
        {"P1", "P2", "Preparatoria", "1er."},  {"P4", "P5", "Básica Elemental", "4to."},
        {"P7", "B1", "Básica Media", "7mo."},  {"B3", "D1", "Básica Superior", "10mo"},
        {"D3", "DD", "Bachillerato", "3.B."},  {"DD", "", "", "?"},
    };
    for (const auto& [course, next, group, label] : cases) {
        SCOPED_TRACE(course);
        const auto found = levelGroupOf(course);
        EXPECT_EQ(nextCourse(course), next);
        EXPECT_EQ(found ? nameOf(*found) : "", group);
        // Text after the course code must not change the label.
        EXPECT_EQ(courseLabel(course + QString{" 01"}), label);
    }
}

} // namespace
} // namespace tavorin
