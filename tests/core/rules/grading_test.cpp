/*
 * Checks the formulas that lead from component marks to partial, quimestre and year grades, and
 * from criteria to a letter. The tests are tables of inputs and exact results, chosen where
 * cutting at another step would change the last hundredth. A zero stands for a mark not entered,
 * and an empty optional means that the formula yields no new grade.
 */
#include "core/rules/grading.h"

#include "support/printers.h"

namespace tavorin {
namespace {

TEST(Grading, APartialAverageIsTheCutMeanOfTheComponentsInUse)
{
    // With a count of 3 the first, second and fifth components are used: 7, 8 and 9.5 give 24.5 /
    // 3 = 8.166, cut to 8.16, and the ones in third and fourth place are ignored. A zero among
    // those in use makes the average zero. A count of 0 works like 5: 34.99 / 5 is cut to 6.99.
    const struct {
        Components components;
        int count;
        Grade average;
    } cases[] = {
        {{8_grade, 9_grade, 7.5_grade, 10_grade, 6.75_grade}, 5, 8.25_grade},
        {{7_grade, 8_grade, 0_grade, 0_grade, 9.5_grade}, 3, 8.16_grade},
        {{8.2_grade, 8.2_grade, 1_grade, 1_grade, 8.2_grade}, 3, 8.2_grade},
        {{7_grade, 8_grade, 9_grade, 9_grade, 0_grade}, 3, 0_grade},
        {{7_grade, 8_grade, 9_grade, 0_grade, 9_grade}, 5, 0_grade},
        {{7_grade, 7_grade, 7_grade, 7_grade, 6.99_grade}, 0, 6.99_grade},
    };
    for (const auto& [components, count, average] : cases)
        EXPECT_EQ(partialAverage(components, count), average);
}

TEST(Grading, ACompositeAddsAllFiveComponentsOverItsOwnCountOnceThoseItWaitsForAreThere)
{
    const std::optional<Grade> kept;
    // The sum takes all five whatever the count, so four eights over 3 give 32 / 3 = 10.66, above
    // ten. The two functions wait for different marks: with 9 and 9 and no fifth component the
    // school's gives nothing, while that of the class gives 18 / 3 = 6. Neither waits for the
    // fourth, but both need the first.
    const struct {
        Components components;
        int count;
        std::optional<Grade> forSchool;
        std::optional<Grade> forClass;
    } cases[] = {
        {{9_grade, 7.5_grade, 0_grade, 0_grade, 7.5_grade}, 3, 8_grade, 8_grade},
        {{8_grade, 8_grade, 8_grade, 0_grade, 8_grade}, 3, 10.66_grade, 10.66_grade},
        {{8_grade, 8_grade, 8_grade, 0_grade, 8_grade}, 5, 6.4_grade, 6.4_grade},
        {{8_grade, 8_grade, 8_grade, 0_grade, 8_grade}, 0, 6.4_grade, 6.4_grade},
        {{9_grade, 9_grade, 0_grade, 0_grade, 0_grade}, 3, kept, 6_grade},
        {{0_grade, 9_grade, 9_grade, 9_grade, 9_grade}, 5, kept, kept},
        {{6.99_grade, 7_grade, 0_grade, 0_grade, 7.01_grade}, 3, 7_grade, 7_grade},
    };
    for (const auto& [components, count, forSchool, forClass] : cases) {
        EXPECT_EQ(compositePartialAverage(components, count), forSchool);
        EXPECT_EQ(compositePartialAverageOfClass(components, count), forClass);
    }
}

TEST(Grading, TheTwoQuimestreFormulasDifferInWhenTheyCut)
{
    // The partials weigh 80 percent and the exam 20. For 7, 8, 8 and an exam of 9, cutting at each
    // step gives 7.66, then 6.12, and with 1.80 makes 7.92. Cutting only at the end gives 6.1333 +
    // 1.80 = 7.93. One missing partial or exam makes both zero.
    const struct {
        Partials partials;
        Grade exam;
        Grade cutTwice;
        Grade cutOnce;
    } cases[] = {
        {{7_grade, 8_grade, 8_grade}, 9_grade, 7.92_grade, 7.93_grade},
        {{7_grade, 7_grade, 8.1_grade}, 8_grade, 7.48_grade, 7.49_grade},
        {{8.25_grade, 7.1_grade, 9_grade}, 8.55_grade, 8.19_grade, 8.2_grade},
        {{7_grade, 7_grade, 7_grade}, 7_grade, 7_grade, 7_grade},
        {{7_grade, 7_grade, 7_grade}, 6.99_grade, 6.99_grade, 6.99_grade},
        {{7_grade, 0_grade, 8_grade}, 9_grade, 0_grade, 0_grade},
        {{7_grade, 8_grade, 8_grade}, 0_grade, 0_grade, 0_grade},
    };
    for (const auto& [partials, exam, cutTwice, cutOnce] : cases) {
        EXPECT_EQ(quimestreGrade(partials, exam), cutTwice);
        EXPECT_EQ(quimestreGradeCutOnce(partials, exam), cutOnce);
    }
}

TEST(Grading, ARecuperacionMarkReplacesOnlyALowerGrade)
{
    // The mark takes the place of the lower quimestre and the mean is cut again: 9.99 for 7.33
    // beside 8 gives 17.99 / 2 = 8.99. Of two equal grades only one is replaced, so 6, 6 and 8
    // give 7. A mark that is not higher recovers nothing.
    const struct {
        YearGrades year;
        Grade recupera;
        std::optional<Grade> recovered;
    } cases[] = {
        {{6.5_grade, 8_grade}, 9_grade, 8.5_grade},      {{8_grade, 6.5_grade}, 7_grade, 7.5_grade},
        {{7.33_grade, 8_grade}, 9.99_grade, 8.99_grade}, {{6_grade, 6_grade}, 8_grade, 7_grade},
        {{6.5_grade, 8_grade}, 6.5_grade, std::nullopt}, {{6.5_grade, 8_grade}, 0_grade, std::nullopt},
    };
    for (const auto& [year, recupera, recovered] : cases)
        EXPECT_EQ(year.recoveredBy(recupera), recovered);
}

TEST(Grading, TheLetterOfThreeCriteriaIsTheNearest)
{
    // Counting A as 1 up to E as 5, A, E, E average 3.67, nearest to 4, which is D. One blank
    // criterion leaves the letter blank.
    EXPECT_EQ(letterOfCriteria({"A", "B", "B"}), "B");
    EXPECT_EQ(letterOfCriteria({"A", "A", "B"}), "A");
    EXPECT_EQ(letterOfCriteria({"A", "E", "E"}), "D");
    EXPECT_EQ(letterOfCriteria({"A", "", "A"}), "");
}

} // namespace
} // namespace tavorin
