/*
 * Checks the rules for absence counters on a single record in memory, without any window. Three
 * partial counts of each kind feed one total per quimestre, and the ways of writing them differ in
 * which totals they sum and what a 0 means. Each test compares the counters as one line of text,
 * so a change to a neighbouring counter shows up too.
 */
#include "core/rules/absences.h"
#include "core/rules/tables/grade_records.h"
#include "platform/tables/table.h"

#include "support/absences.h"

#include <gtest/gtest.h>

namespace tavorin {
namespace {

using enum AbsenceKind;
using enum Quimestre;

class AbsenceCounters : public testing::Test {
protected:
    // A record whose first quimestre holds 2, 3, 4 unjustified and 1, 0, 1 justified, with totals
    // that another program left out of step.
    Record record = Table::inMemory(mates::fields()).append([](const Record& r) {
        const int unjustified[] = {2, 3, 4};
        const int justified[] = {1, 0, 1};
        for (const Period period : partialsOf(First)) {
            r.set(absenceCounter(period, Unjustified), unjustified[period.partial - 1]);
            r.set(absenceCounter(period, Justified), justified[period.partial - 1]);
        }
        // The real sums are 9 and 2, so a total that still reads 50, 60 or 70 was not touched.
        r.set(mates::unjustified(Quimestre::First), 50);
        r.set(mates::justified(Quimestre::First), 60);
        r.set(mates::unjustified(Quimestre::Second), 70);
    });

    QString counters(Quimestre quimestre) const { return absenceCounters(record, quimestre); }
};

TEST_F(AbsenceCounters, AGridCellSumsOnlyTheTotalOfItsOwnKindAndQuimestre)
{
    // Sums 2 + 3 + 4 = 9 and leaves the justified 60 until a cell of that kind is left.
    absenceCellLeft(record, {First, 2}, Unjustified);
    EXPECT_EQ(counters(First), "2 3 4 =9 1 0 1 =60");
    EXPECT_EQ(record[mates::unjustified(Quimestre::Second)], 70);
    absenceCellLeft(record, {First, 3}, Justified);
    EXPECT_EQ(counters(First), "2 3 4 =9 1 0 1 =2");
}

TEST_F(AbsenceCounters, ACountIsRefusedWhenNegativeOrTooLargeForItsCounterOrTotal)
{
    EXPECT_TRUE(acceptsAbsences(record, {First, 1}, Unjustified, 0));
    EXPECT_TRUE(acceptsAbsences(record, {First, 1}, Unjustified, 999));
    EXPECT_FALSE(acceptsAbsences(record, {First, 1}, Unjustified, -1));
    EXPECT_FALSE(acceptsAbsences(record, {First, 1}, Unjustified, 1000));
    // Fills the other two partials to the limit, so that the total is tested as well: 3 x 999 =
    // 2997.
    record.set(absenceCounter({First, 2}, Unjustified), 999);
    record.set(absenceCounter({First, 3}, Unjustified), 999);
    EXPECT_TRUE(acceptsAbsences(record, {First, 1}, Unjustified, 999)) << "2997 fits the total's 4 digits";
    record.set(absenceCounter({Second, 2}, Justified), 999);
    record.set(absenceCounter({Second, 3}, Justified), 999);
    record.set(absenceCounter({Second, 1}, Justified), 999);
    EXPECT_TRUE(acceptsAbsences(record, {Second, 1}, Justified, 999));
}

TEST_F(AbsenceCounters, ReturnedPackagesTakeCountsAbove0AndDifferOnTheTotals)
{
    // The 5 replaces the 3, while the 0 means nothing was returned and does not overwrite.
    EXPECT_TRUE(takeReturnedAbsences(record, {First, 2}, 5, 0));
    EXPECT_EQ(counters(First), "2 5 4 =11 1 0 1 =2") << "an absence package sums both totals";

    // Here the justified counts add up to 8 but the total stays at 2, since this call does not
    // sum.
    EXPECT_TRUE(copyReturnedAbsences(record, {First, 1}, 0, 7));
    EXPECT_EQ(counters(First), "2 5 4 =11 7 0 1 =2") << "a grade file leaves the totals";

    // One bad count refuses the pair: the valid 1 beside it is not written either.
    EXPECT_FALSE(takeReturnedAbsences(record, {First, 1}, 1000, 1));
    EXPECT_FALSE(copyReturnedAbsences(record, {First, 1}, 1, -3));
    EXPECT_EQ(counters(First), "2 5 4 =11 7 0 1 =2");
}

TEST_F(AbsenceCounters, TheDailyTotallingReplacesEveryCounterOfItsQuimestreOrNone)
{
    // Unlike in a returned package, a 0 here does overwrite: the second unjustified count goes
    // from 3 to 0.
    EXPECT_TRUE(replaceQuimestreAbsences(record, First, {.unjustified = {1, 0, 6}, .justified = {0, 0, 2}}));
    EXPECT_EQ(counters(First), "1 0 6 =7 0 0 2 =2");
    EXPECT_EQ(record[mates::unjustified(Quimestre::Second)], 70) << "the other quimestre stays";

    // The justified counts are left out and would be written as 0, so the 2 that remains shows
    // that nothing was stored.
    EXPECT_FALSE(replaceQuimestreAbsences(record, First, {.unjustified = {1, 1000, 6}}));
    EXPECT_EQ(counters(First), "1 0 6 =7 0 0 2 =2");
}

} // namespace
} // namespace tavorin
