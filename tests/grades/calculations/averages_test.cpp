/*
 * Runs the batches that work out averages, classify subjects and pass components, against a real
 * gradebook of tables that the Gradebook fixture sets up anew for each test. A test stores
 * students and subject records, runs one or more batches through the fixture's shared calculation,
 * and reads the fields back, either through the records it holds or through a second DataFolder.
 * The fixture's progress callback stops a batch by returning false, and also serves to slip in
 * another desktop's edits midway. Expected grades are cut to hundredths, not rounded.
 */
#include "grades/calculations/rules/averages.h"

#include "grades/calculations/rules/supplementary.h"
#include "support/failures.h"
#include "support/gradebook.h"

namespace tavorin {
namespace {

using namespace mates;
using enum Quimestre;
using Averages = Gradebook;
using Classification = Gradebook;

constexpr Period period{Second, 3};

// The count of the second quimestre is n_subp2. A count of 3 takes components 1, 2 and 5: 7 + 8 +
// 9.5 = 24.5, and a third of that is cut to 8.16. The 1 in third place does not enter.
TEST_F(Averages, APartialFollowsTheCountOfItsQuimestreAndSparesAnAverageWithoutComponents)
{
    const Record ana = student();
    const FieldValues typed{{partial(period), 9.5_grade}};
    const Record three = grades(ana, "B1 01",
                                components(period, {7_grade, 8_grade, 1_grade, 0_grade, 9.5_grade})
                                    + FieldValues{{n_subp2, 3}});
    // Here n_subp belongs to the other quimestre, so five components are expected. The fourth is
    // 0, and the typed 9.5 is replaced by 0 instead of being kept.
    const Record unfinished = grades(ana, "B1 02",
                                     components(period, {7_grade, 8_grade, 9_grade, 0_grade, 9_grade}) + typed
                                         + FieldValues{{n_subp, 3}});
    const Record onlyTyped = grades(ana, "B1 03", typed);

    calculatePartialAverages(calculation, period);

    EXPECT_EQ(three[partial(period)], 8.16_grade);
    EXPECT_EQ(unfinished[partial(period)], 0_grade);
    EXPECT_EQ(onlyTyped[partial(period)], 9.5_grade);
}

TEST_F(Averages, APartialPassesOverDeletedRecordsAndAStoppedBatchKeepsTheRecordsItReached)
{
    const Record ana = student();
    const Record luis = student();
    const FieldValues marks = components(period, {7_grade, 8_grade, 9_grade, 8_grade, 8_grade});
    const Record reached = grades(ana, "B1 01", marks);
    const Record deleted = grades(ana, "B1 02", marks);
    const Record stopped = grades(luis, "B1 01", marks);
    deleted.markDeleted();
    // This batch passes the student's num_mat to the callback, so it stops on reaching Luis. Ana's
    // marks add up to 40, which over five gives the 8 expected for the record reached before that.
    progress = Progress{[&](const QString& text, int, int) { return text != luis[estno::num_mat]; }, 0ms};

    calculatePartialAverages(calculation, period);

    const Table onDisk = DataFolder{path()}.open(tables::G_MATES);
    EXPECT_EQ(onDisk.record(reached.number())[partial(period)], 8_grade);
    EXPECT_TRUE(onDisk.record(deleted.number()).isDeleted());
    EXPECT_EQ(onDisk.record(deleted.number())[partial(period)], 0_grade);
    EXPECT_EQ(onDisk.record(stopped.number())[partial(period)], 0_grade);
}

// A recuperacion of 8 stands in for one of the two sixes: pro_not stays the plain mean 6, while
// pro_def is (6 + 8) / 2 = 7. Without nota2 neither field is touched, so the old 4 and 3 remain.
TEST_F(Averages, TheDefinitiveGradeTakesTheRecuperacionEvenBelowThePassMark)
{
    const Record ana = student();
    const Record recovered = grades(ana, "B1 01", {{nota1, 6}, {nota2, 6}, {recupera, 8}});
    const Record incomplete = grades(ana, "B1 02", {{nota1, 8}, {pro_not, 4}, {pro_def, 3}});

    calculateDefinitiveGrades(calculation);

    EXPECT_EQ(held(recovered, {pro_not, pro_def}), "6 7");
    EXPECT_EQ(held(incomplete, {pro_not, pro_def}), "4 3");
}

// The expected 7.92 is what 80% of the partials' mean, cut to 7.66, and 20% of the exam give:
// 6.128 + 1.8 = 7.928, cut again.
TEST_F(Averages, AMarkTypedOnAnotherDesktopDuringTheBatchIsKept)
{
    const Record ana = student();
    for (const char* code : {"B1 01", "B1 02", "B1 03"})
        grades(ana, code, partialsAndExam(First, {7_grade, 8_grade, 8_grade, 9_grade}));
    DataFolder otherDesktop{path()};
    const Table theirs = otherDesktop.open(tables::G_MATES);
    const auto typeMeanwhile = [&](const QString&, int done, int) {
        // Both edits land while the batch is under way. The first goes to a field the batch does
        // not calculate, the second to the very field it does, and in both cases the typed mark
        // must win.
        if (done == 2) {
            theirs.record(1).set(nota2ex, 6.5_grade);
            theirs.record(2).set(nota1, 10_grade);
        }
        return true;
    };
    progress = Progress{typeMeanwhile, 0ms};

    calculateQuimestreGrades(calculation, First);

    // This table was opened before the batch ran, so it is refreshed before the batch's results
    // are read through it.
    theirs.refresh();
    EXPECT_EQ(held(theirs.record(1), {nota1, nota2ex}), "7.92 6.5");
    EXPECT_EQ(held(theirs.record(2), {nota1, nota2ex}), "10 0");
    EXPECT_EQ(held(theirs.record(3), {nota1, nota2ex}), "7.92 0");
}

TEST_F(Averages, AStoppedBatchKeepsWhatItWrote)
{
    const Record ana = student();
    for (const char* code : {"B1 01", "B1 02"})
        grades(ana, code, {{nota1, 7}, {nota2, 8}});
    // This batch passes the subject's code to the callback, unlike the partial averages, which
    // pass the student's number.
    progress = Progress{[](const QString& reached, int, int) { return reached != u"B1 02"; }, 0ms};

    calculateDefinitiveGrades(calculation);

    const Table onDisk = DataFolder{path()}.open(tables::G_MATES);
    EXPECT_EQ(onDisk.record(1)[pro_def], 7.5_grade);
    EXPECT_EQ(onDisk.record(2)[pro_def], 0_grade);
}

// A disk that fills up, or a share that cuts a write short, at any step of a batch leaves each record
// as it was or calculated whole.
TEST_F(Averages, AFullDiskAtAnyStepOfABatchTearsNoRecord)
{
    // The preset nota1 and nota2 let the definitive grades be calculated without running the
    // quimestre batch first. The preset 7.5 also differs from the 8.06 that the partials and exam
    // give, so a calculated record can be told from an old one.
    for (const QString placement : {"B1A", "B1B", "B2A"}) {
        const Record someone = student(placement);
        for (const char* code : {"B1 01", "B1 02", "B1 03"})
            grades(someone, code,
                   partialsAndExam(First, {7_grade, 8_grade, 8.5_grade, 9_grade})
                       + FieldValues{{nota1, 7.5_grade}, {nota2, 8.25_grade}});
    }
    const FolderFiles before{path()};
    const std::function<void()> batches[]{[&] { calculateQuimestreGrades(calculation, First); },
                                          [&] { calculateDefinitiveGrades(calculation); }};
    for (const auto& batch : batches)
        expectNoRecordTorn(
            path("G_MATES.dbf"), [&] { before.restore(); }, batch);
}

// A mean below 5 gives R, from 5 to below 7 gives S, and from 7 on leaves suple_n blank. Cutting
// matters at the edges: 4.99 and 5 give 4.99, hence R. The recuperacion counts only from a mean of
// 7, where it replaces the lower grade: 6.5 and 8 with a 9 give (9 + 8) / 2 = 8.5. A missing
// quimestre gives an asterisk.
TEST_F(Classification, TheYearMeanDecidesTheExam)
{
    const struct {
        Grade first;
        Grade second;
        Grade recuperacion;
        QString forSchool;
        QString forClass;
    } cases[] = {
        {4.99_grade, 5_grade, 0_grade, "4.99 0 R G", "4.99 1 R G"},
        {5_grade, 5_grade, 0_grade, "5 0 S G", "5 1 S G"},
        {6.99_grade, 7_grade, 9_grade, "6.99 0 S G", "6.99 1 S G"},
        {7_grade, 7_grade, 0_grade, "7 7 _ G", "7 1 _ G"},
        {6.5_grade, 8_grade, 9_grade, "7.25 8.5 _ G", "7.25 1 _ G"},
        {8_grade, 0_grade, 0_grade, "4 0 * *", "0 0 * G"},
    };
    const Record subject = grades(student(), "B1 01");
    const Fields written{pro_not, pro_def, suple_n, gracia_n};
    for (const auto& [first, second, recuperacion, forSchool, forClass] : cases) {
        // The 1 and the G are markers that show which fields a pass rewrites. Classifying a class
        // leaves pro_def at 1 unless a quimestre is missing, when it zeroes both averages.
        const FieldValues before{
            {nota1, first}, {nota2, second}, {recupera, recuperacion}, {pro_def, 1}, {gracia_n, "G"}};
        fill(subject, before);
        classifySecondary(calculation);
        EXPECT_EQ(held(subject, written), forSchool);

        fill(subject, before);
        classifyClass(calculation, {});
        EXPECT_EQ(held(subject, written), forClass);
    }
}

// The ninth year's "-" counts as still awaiting classification, while the unclassified primary
// record does not, as the check after classifySecondary shows.
TEST_F(Classification, APrimaryCourseIsClassifiedOnlyWhenItIsNamed)
{
    const Record primary = year(student("P5A"), "P5 01", 6_grade, 6_grade);
    const Record ninth = grades(student("B2A"), "B2 01", {{suple_n, "-"}});

    classifyCourse(calculation, "B1");
    EXPECT_TRUE(awaitsClassification(run.folder));
    EXPECT_FALSE(awaitsClassification(run.folder, curso == "B1"));

    classifySecondary(calculation);
    EXPECT_FALSE(awaitsClassification(run.folder));
    EXPECT_EQ(ninth[suple_n].text(), "*");
    EXPECT_EQ(primary[suple_n].text(), "");

    classifyCourse(calculation, "P5");
    EXPECT_EQ(primary[suple_n].text(), "S");
}

// A component gets a 7 in suple only if its own suple_n is S, it has no suple yet, and the same
// student's composite has a blank suple_n. Luis's B1 08A1 stays at 0 because the passed B1 08 is
// Ana's, and his B1 09A1 because his B1 09 is itself still at S.
TEST_F(Classification, OnlyAPassedCompositePassesItsUnexaminedComponents)
{
    const Record ana = student();
    const Record luis = student();
    const Record unexamined = grades(ana, "B1 08A1", {{suple_n, "S"}});
    const Record examined = grades(ana, "B1 08A2", {{suple_n, "S"}, {suple, 5}});
    const Record inRemedial = grades(ana, "B1 08A3", {{suple_n, "R"}});
    grades(ana, "B1 08", {{subg, "S"}, {suple_n, ""}});
    const Record ofAnother = grades(luis, "B1 08A1", {{suple_n, "S"}});
    grades(luis, "B1 09", {{subg, "S"}, {suple_n, "S"}});
    const Record ofFailed = grades(luis, "B1 09A1", {{suple_n, "S"}});

    // The result names the student whose components were passed. Luis is absent, as nothing of his
    // changed.
    EXPECT_EQ(passComponentsOfPassedComposites(calculation), QStringList{"2026-0001"});

    EXPECT_EQ(unexamined[suple], 7_grade);
    EXPECT_EQ(examined[suple], 5_grade);
    for (const Record& untouched : {inRemedial, ofAnother, ofFailed})
        EXPECT_EQ(untouched[suple], 0_grade);
}

} // namespace
} // namespace tavorin
