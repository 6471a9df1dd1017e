/*
 * Checks how a composite subject, marked by subg S, is calculated from its components, whose codes
 * are its own code plus a letter and a number. The fixture gives Ana the composite B1 08 with two
 * components; a test fills those, runs the batch for the school or for a class, and reads the
 * composite back. The two ways differ on purpose in which components, quimestres and exams they
 * accept, so several tests run both on the same marks. Later tests cover stops, failures, storage
 * order and the precision of the file.
 */
#include "grades/calculations/rules/composites.h"

#include "support/gradebook.h"

namespace tavorin {
namespace {

using namespace mates;
using enum Quimestre;

constexpr Period p11{First, 1};
constexpr Period p21{Second, 1};

class Composites : public Gradebook {
protected:
    void calculateForSchool()
    {
        for (const Quimestre quimestre : quimestres)
            calculateComposites(calculation, quimestre, "");
    }
    void calculateForClass() { calculateCompositesOfClass(calculation, {}); }

    // Members are built in this order, so ana must come before the records that need her. The
    // second component is stored before the first, and the composite after both.
    const Record ana = student();
    const Record values = grades(ana, "B1 08A2");
    const Record computing = grades(ana, "B1 08A1");
    const Record projects = grades(ana, "B1 08", {{subg, "S"}, {n_subp, 3}, {n_subp2, 3}});
};

// Component 1 is the mean of 8 and 10, and the exam 8.125 is cut to 8.12. The letters B and A give
// B, and absences are added up. The marks of 1 belong to another composite and another student, so
// they must not show.
TEST_F(Composites, TakeTheMeanOrTheSumOfTheirOwnComponents)
{
    fill(computing, components(p11, {8_grade, 9_grade, 0_grade, 0_grade, 7_grade}) + partialLetters("B")
                        + FieldValues{{nota1ex, 8.25_grade}, {justified(p11), 1}, {unjustified(p11), 2}});
    fill(values, components(p11, {10_grade, 6_grade, 0_grade, 0_grade, 8_grade}) + partialLetters("A")
                     + FieldValues{{nota1ex, 8}, {justified(p11), 3}, {unjustified(p11), 4}});
    grades(ana, "B1 09A1", {{nota1ex, 1}});
    grades(student(), "B1 08A1", {{nota1ex, 1}});
    const Fields written{component(p11, 1), component(p11, 2), component(p11, 5), partial(p11),
                         nota1ex,           behaviour(p11),    justified(p11),    unjustified(p11)};

    calculateForSchool();
    EXPECT_EQ(held(projects, written), "9 7.5 7.5 8 8.12 B 4 6");

    // Now grades are added instead of averaged: the partial is (18 + 15 + 15) / 3 = 16. The letter
    // is still a mean and the absences still a sum.
    projects.set(pr_su, YesNoLetter::No);
    calculateForSchool();
    EXPECT_EQ(held(projects, written), "18 15 15 16 16.25 B 4 6");
}

// All five components add up to 32 whatever the count, which only divides: 32 / 3 is cut to 10.66.
// A count of 0 divides by five and gives 6.4. A plain subject differs, as there the count also
// picks the components.
TEST_F(Composites, AddAllFiveComponentsOverTheirOwnCountAndTakeNoCountAsFive)
{
    for (const Record& part : {computing, values})
        for (const Period period : {p11, p21})
            fill(part, components(period, {8_grade, 8_grade, 8_grade, 0_grade, 8_grade}));
    projects.set(n_subp2, 0);

    calculateForSchool();

    EXPECT_EQ(held(projects, {partial(p11), partial(p21)}), "10.66 6.4");
}

// The composite's partials are 7, 8 and 8 and its exam 9. The uncut mean gives 6.133 + 1.8 = 7.93,
// whereas a plain subject with these marks gets 7.92, so the two calculations are not
// interchangeable.
TEST_F(Composites, WithoutComponentsOnlyTheClassCarriesThePartialAveragesOfBothQuimestres)
{
    for (const Quimestre quimestre : quimestres) {
        fill(computing, partialsAndExam(quimestre, {6_grade, 8_grade, 9_grade, 9_grade}));
        fill(values, partialsAndExam(quimestre, {8_grade, 8_grade, 7_grade, 9_grade}));
    }
    // The school's batch must leave this 5 alone in the second quimestre, while the class's batch
    // replaces it with 7.
    projects.set(partial(p21), 5_grade);
    const Fields written{partial(p11), nota1, partial(p21), nota2};

    calculateForSchool();
    EXPECT_EQ(held(projects, written), "7 7.93 5 0");

    calculateForClass();
    EXPECT_EQ(held(projects, written), "7 7.93 7 7.93");
}

TEST_F(Composites, OnlyTheClassTakesEveryLetterAndDoesWithoutTheEvaluation)
{
    for (const Record& part : {computing, values})
        fill(part, components(p11, {9_grade, 9_grade, 0_grade, 0_grade, 0_grade}));
    // For the school only the two A components count, giving 9, and the zero in fifth place holds
    // the partial at 0. For the class all three count: (9 + 9 + 6) / 3 = 8, and the partial is (8
    // + 8) / 3, cut to 5.33.
    grades(ana, "B1 08B1", components(p11, {6_grade, 6_grade, 0_grade, 0_grade, 0_grade}));

    calculateForSchool();
    EXPECT_EQ(held(projects, {component(p11, 1), partial(p11)}), "9 0");

    calculateForClass();
    EXPECT_EQ(held(projects, {component(p11, 1), partial(p11)}), "8 5.33");
}

// A first quimestre of 6 with 7.5 gives 6.75, which fails; with 8 it gives 7, which needs no exam,
// and with 0 the year is incomplete, so exams change nothing. For the school a suple of 5 in one
// component is enough. For the class the components' marks in one exam are added and must reach 7:
// 5 fails, 4 + 3 passes. The first exam that gets there takes the 7 and the later ones stay at 0.
TEST_F(Composites, TheComponentsExamsPassAFailedComposite)
{
    const struct {
        Grade second; // beside a first quimestre of 6
        FieldValues computingExams;
        FieldValues valuesExams;
        QString forSchool;
        QString forClass;
    } cases[] = {
        {7.5_grade, {{suple, 5}}, {}, "7 0 0", "0 0 0"},
        {7.5_grade, {{suple, 4}}, {{suple, 3}, {remedial, 9}}, "7 0 0", "7 0 0"},
        {7.5_grade, {{suple, 6.99_grade}}, {{remedial, 7}, {gracia, 9}}, "7 0 0", "0 7 0"},
        {7.5_grade, {{gracia, 8}}, {}, "0 0 0", "0 0 7"},
        {8_grade, {{suple, 9}}, {}, "0 0 0", "0 0 0"},
        {0_grade, {{suple, 9}}, {}, "0 0 0", "0 0 0"},
    };
    // These zeros clear the exams that the previous case left in the records.
    const FieldValues noExams{{suple, 0}, {remedial, 0}, {gracia, 0}};
    for (const auto& [second, computingExams, valuesExams, forSchool, forClass] : cases) {
        const FieldValues marks = noExams + partialsAndExam(First, {6_grade, 6_grade, 6_grade, 6_grade})
                                  + partialsAndExam(Second, {second, second, second, second});
        fill(computing, marks + computingExams);
        fill(values, marks + valuesExams);

        fill(projects, marks);
        calculateForSchool();
        EXPECT_EQ(held(projects, {suple, remedial, gracia}), forSchool);

        // The composite is filled again because the school's run may have written a 7 into suple.
        fill(projects, marks);
        calculateForClass();
        EXPECT_EQ(held(projects, {suple, remedial, gracia}), forClass);
    }
}

TEST_F(Composites, ABadCodeIsReportedAndOneWithoutPartsIsEmptied)
{
    const FieldValues old = partialsAndExam(First, {9_grade, 9_grade, 9_grade, 9_grade}) + partialLetters("A")
                            + FieldValues{{subg, "S"}, {nota1, 9}};
    // Marked as a composite but coded like a component, so it is reported and its old values stay.
    const Record bad = grades(ana, "B1 02A1", old);
    const Record meanOfNone = grades(ana, "B1 03", old);
    // With pr_su set to N, a composite without parts keeps its partial average of 9, but its exam,
    // quimestre grade and letter are emptied just as for a mean.
    const Record sumOfNone = grades(ana, "B1 04", old + FieldValues{{pr_su, "N"}});
    const Record ofAnotherCourse = grades(student("B2A"), "B2 03", old);

    calculateComposites(calculation, First, "B1");

    const Fields written{partial(p11), nota1ex, nota1, behaviour(p11)};
    EXPECT_EQ(reported, QStringList{"B1 02A1"});
    EXPECT_EQ(held(bad, written), "9 9 9 A");
    EXPECT_EQ(held(meanOfNone, written), "0 0 0 _");
    EXPECT_EQ(held(sumOfNone, written), "9 0 0 _");
    EXPECT_EQ(held(ofAnotherCourse, written), "9 9 9 A");
}

// The table holds the composites in another order than that of their codes, in which the batch stops.
TEST_F(Composites, AStoppedBatchKeepsTheCompositesBeforeItInTheOrderOfTheirCodes)
{
    fill(computing, components(p11, {8_grade, 8_grade, 8_grade, 8_grade, 8_grade}));
    const Record arts = grades(ana, "B1 05", {{subg, "S"}, {n_subp, 5}});
    grades(ana, "B1 05A1", components(p11, {6_grade, 6_grade, 6_grade, 6_grade, 6_grade}));
    // A composite with a component's code would be reported if the batch got to it. It sorts after
    // B1 08, where the batch stops, so the list of reports must stay empty.
    grades(ana, "B1 09A1", {{subg, "S"}});
    const Record music = grades(ana, "B1 09", {{subg, "S"}, {n_subp, 5}});
    grades(ana, "B1 09A2", components(p11, {7_grade, 7_grade, 7_grade, 7_grade, 7_grade}));
    // The test proves nothing unless the composite where the batch stops is stored before the one
    // expected to be calculated.
    ASSERT_LT(projects.number(), arts.number());
    progress = Progress{[](const QString& reached, int, int) { return !reached.startsWith(u"B1 08"); }, 0ms};

    calculateComposites(calculation, First, "");

    const Table onDisk = DataFolder{path()}.open(tables::G_MATES);
    EXPECT_EQ(held(onDisk.record(arts.number()), {component(p11, 1), component(p11, 5)}), "6 6");
    EXPECT_EQ(held(onDisk.record(projects.number()), {component(p11, 1), component(p11, 5)}), "0 0");
    EXPECT_EQ(held(onDisk.record(music.number()), {component(p11, 1), component(p11, 5)}), "0 0");
    EXPECT_TRUE(reported.isEmpty());
}

// The file keeps the components to a tenth: the partial average comes from them as kept.
TEST_F(Composites, APartialAverageComesFromTheComponentsAsTheFileKeepsThem)
{
    {
        // The block ends the exclusive use of the table before any further records are added.
        const Table table = run.folder.open(tables::G_MATES);
        const Exclusive alone{table};
        Fields tenths;
        for (int number = 1; number <= 5; ++number)
            tenths.push_back(DecimalField{component(p11, number).name, 5, 1});
        table.restructure(tenths);
    }
    // The mean of 8, 7 and 7.3 is 7.433, kept as 7.4. The partial average is therefore 7.4; taken
    // from the uncut means it would be 7.43.
    const Record bea = student();
    const Record beasProjects = grades(bea, "B1 08", {{subg, "S"}, {n_subp, 3}});
    for (const auto& [code, mark] :
         {std::pair{"B1 08A1", 8_grade}, {"B1 08A2", 7_grade}, {"B1 08A3", 7.3_grade}})
        grades(bea, code, components(p11, {mark, mark, 0_grade, 0_grade, mark}));

    calculateComposites(calculation, First, "");

    EXPECT_EQ(held(beasProjects, {component(p11, 1), component(p11, 5), partial(p11)}), "7.4 7.4 7.4");
}

// A component of Ana's comes after another student's subjects in the file.
TEST_F(Composites, APartStoredAfterAnotherStudentsSubjectsStillCounts)
{
    fill(computing, components(p11, {9_grade, 9_grade, 0_grade, 0_grade, 9_grade}));
    fill(values, components(p11, {6_grade, 6_grade, 0_grade, 0_grade, 6_grade}));
    const Record bob = student();
    const Record bobsProjects = grades(bob, "B1 08", {{subg, "S"}, {n_subp, 3}});
    grades(bob, "B1 08A1", components(p11, {5_grade, 5_grade, 0_grade, 0_grade, 5_grade}));
    // With this late component the mean is (9 + 6 + 3) / 3 = 6. If gathering ended at Bob's
    // records it would be 7.5.
    grades(ana, "B1 08A3", components(p11, {3_grade, 3_grade, 0_grade, 0_grade, 3_grade}));

    calculateComposites(calculation, First, "");

    EXPECT_EQ(held(projects, {component(p11, 1), component(p11, 5)}), "6 6");
    EXPECT_EQ(held(bobsProjects, {component(p11, 1), component(p11, 5)}), "5 5");
}

// Its parts' absences are more than the composite's field holds.
TEST_F(Composites, ACompositeThatCannotTakeItsPartsFailsTheBatchUnlessStoppedBeforeIt)
{
    fill(computing, components(p11, {8_grade, 8_grade, 8_grade, 8_grade, 8_grade}));
    const Record arts = grades(ana, "B1 09", {{subg, "S"}});
    grades(ana, "B1 09A1", {{behaviour(p11), "A"}, {justified(p11), 600}});
    grades(ana, "B1 09A2", {{justified(p11), 600}});
    const Fields written{component(p11, 1), behaviour(p11), justified(p11)};
    // Opens the folder anew on each call, so that the check reads what the files hold at that
    // moment.
    const auto onDisk = [&](const Record& composite) {
        return held(DataFolder{path()}.open(tables::G_MATES).record(composite.number()), written);
    };

    // The batch fails at B1 09, yet B1 08, which comes before it, is not written either.
    EXPECT_THROW(calculateComposites(calculation, First, ""), Error);
    EXPECT_EQ(onDisk(projects), "0 _ 0");

    // A stop just before the failing composite does keep B1 08. Its 4 is the mean of 8 and the 0
    // of the component that was left unfilled.
    progress = Progress{[](const QString& reached, int, int) { return !reached.startsWith(u"B1 09"); }, 0ms};
    calculateComposites(calculation, First, "");
    EXPECT_EQ(onDisk(projects), "4 _ 0");
    EXPECT_EQ(onDisk(arts), "0 _ 0");
}

} // namespace
} // namespace tavorin
