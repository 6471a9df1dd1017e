/*
 * Checks how behaviour letters rise from subjects to partials, from partials to quimestres and
 * from quimestres to the year, for initial courses, older courses and a single class. Tests fill
 * students and subjects with letters, run the batches in that order, since each level reads what
 * the one below it wrote, and compare the fields as one string in which an underscore is a blank.
 * Means are cut towards the worse letter, so A, A and B give B.
 */
#include "grades/calculations/rules/behaviour.h"

#include "core/rules/class_lists.h"
#include "support/gradebook.h"

namespace tavorin {
namespace {

using namespace estno;
using enum Quimestre;
using Behaviour = Gradebook;

const Fields firstPartials{behaviour({First, 1}), behaviour({First, 2}), behaviour({First, 3})};
// Filled in beforehand so that a field a batch skips still reads E, while one it clears reads
// blank.
const FieldValues oldLetters{{firstPartials[0], "E"}, {firstPartials[1], "E"}, {firstPartials[2], "E"}};

// The first partial counts A, A and B. The E of component B1 03A1 and the subject with cuan set to
// S stay out. The lowercase a in the second partial is no valid letter, and one such gap blanks
// the whole partial.
TEST_F(Behaviour, APartialIsTheCutMeanOfAllCountedSubjects)
{
    const Record ana = student("B1A", oldLetters);
    grades(ana, "B1 01", partialLetters("AAA"));
    grades(ana, "B1 02", partialLetters("AAA"));
    grades(ana, "B1 03", partialLetters("BaA") + FieldValues{{mates::subg, "S"}});
    grades(ana, "B1 03A1", partialLetters("E E"));
    grades(ana, "B1 04", partialLetters("  E") + FieldValues{{mates::cuan, "S"}});
    // A student of a calculated course who has no subjects loses his old letters, unlike those
    // left out below, who keep theirs.
    const Record withoutSubjects = student("P2A", oldLetters);
    const std::array leftOut{student("I1A", oldLetters), student("P0A", oldLetters),
                             student("P1A", oldLetters),
                             student("B1A", oldLetters + FieldValues{{reti, "S"}})};

    calculatePartialBehaviour(calculation, First);

    EXPECT_EQ(held(ana, firstPartials), "B _ A");
    EXPECT_EQ(held(withoutSubjects, firstPartials), "_ _ _");
    for (const Record& each : leftOut)
        EXPECT_EQ(held(each, firstPartials), "E E E");
}

// In the second partial the letters are A, none and C. With onlyEntered false the gap keeps the
// old E; with true the mean of A and C gives B. The third partial has no letters at all, so it
// keeps E in the first run and is blanked in the second.
TEST_F(Behaviour, AnInitialSubjectWithoutALetterIsSkippedOrHoldsTheStudentBack)
{
    const Record ana = student("I2A", oldLetters);
    for (const QString letters : {"AA ", "A  ", "BC "})
        addInitialGrades(ana, addSubject("I2 01", "EXPRESION"),
                         {{firstPartials[0], letters.mid(0, 1)}, {firstPartials[1], letters.mid(1, 1)}});
    const Record secondCode = student("P0A", oldLetters);
    const auto calculate = [&](bool onlyEntered) {
        for (const Period period : partialsOf(First))
            calculateInitialPartialBehaviour(calculation, period, onlyEntered);
        return held(ana, firstPartials);
    };

    EXPECT_EQ(calculate(false), "B E E");
    EXPECT_EQ(calculate(true), "B B _");
    EXPECT_EQ(held(secondCode, firstPartials), "E E E");
}

// With c1f set, comp1 keeps its D although the third partial says A, and the year is then the mean
// of D and B, which is C. The flag does not hold for the student's subjects, which still take
// their own third partials.
TEST_F(Behaviour, AQuimestreTakesItsThirdPartialUnlessFixedAndTheYearTheirMean)
{
    const FieldValues letters{
        {behaviour({First, 3}), "A"}, {behaviour({Second, 3}), "B"}, {comp1, "D"}, {compor, "E"}};
    const Record initial = student("I1A", letters);
    const Record fixed = student("P1A", letters + FieldValues{{c1f, true}});
    const Record gone = student("P1A", letters + FieldValues{{reti, "S"}});
    const Record older = student("B1A", letters + FieldValues{{behaviour({Second, 3}), ""}});
    const Record ofFixed = grades(fixed, "P1 01", partialLetters("  C  D"));
    const Record ofOlder = grades(older, "B1 01", partialLetters("  C  D"));
    const Fields year{comp1, comp2, compor};
    const Fields ofSubject{mates::behaviour(First), mates::behaviour(Second)};

    for (const Quimestre quimestre : quimestres)
        calculateInitialQuimestreBehaviour(calculation, quimestre);
    // The year reads comp1 and comp2, so both quimestres must be calculated before it.
    calculateInitialYearBehaviour(calculation);
    EXPECT_EQ(held(initial, year), "A B B");
    EXPECT_EQ(held(fixed, year), "D B C");
    EXPECT_EQ(held(gone, year), "D _ E");
    EXPECT_EQ(held(older, year), "D _ E");
    EXPECT_EQ(held(ofFixed, ofSubject), "C D");
    EXPECT_EQ(held(ofOlder, ofSubject), "_ _");

    for (const Quimestre quimestre : quimestres)
        calculateQuimestreBehaviour(calculation, quimestre);
    calculateYearBehaviour(calculation);
    EXPECT_EQ(held(fixed, year), "D B C");
    // Outside the initial batches a student with reti set to S does get his quimestre letters, but
    // his year letter stays as it was.
    EXPECT_EQ(held(gone, year), "A B E");
    EXPECT_EQ(held(older, year), "A _ _");
    EXPECT_EQ(held(ofOlder, ofSubject), "C D");
}

// Maths has third partials A and B, whose mean is cut to B for the year. Ana's three subjects end
// the year with B, B and C, which gives her C.
TEST_F(Behaviour, AClassNeedsEveryPartialAndAveragesTheSubjectsYearLetters)
{
    const Record ana = student();
    const Record maths = grades(ana, "B1 01", partialLetters("CCACCB"));
    grades(ana, "B1 02", partialLetters("CCACCB"));
    grades(ana, "B1 03", partialLetters("CCBCCC"));
    const Record gap = student("B1A", {{c2f, true}, {comp2, "E"}, {cod_ext, "002"}});
    // The blank second partial leaves both the subject and the student without a first quimestre
    // and a year letter, though the third partial is there. The fixed comp2 keeps its E.
    const Record withGap = grades(gap, "B1 01", partialLetters("A BAAA"));
    grades(gap, "B1 02", partialLetters("AAAAAA"));
    const Record gone = student("B1A", {{reti, "S"}, {compor, "E"}});
    const Record ofGone = grades(gone, "B1 01", partialLetters("AAAAAA"));
    const Record elsewhere = grades(student("B1B"), "B1 01", partialLetters("AAAAAA"));

    calculateClassBehaviour(calculation, inClass("B1", "A"));

    const Fields year{comp1, comp2, compor};
    const Fields ofSubject{mates::behaviour(First), mates::behaviour(Second), mates::comp0};
    EXPECT_EQ(held(ana, year), "B C C");
    EXPECT_EQ(held(maths, ofSubject), "A B B");
    EXPECT_EQ(held(gap, firstPartials), "A _ B");
    EXPECT_EQ(held(gap, year), "_ E _");
    EXPECT_EQ(held(withGap, ofSubject), "_ A _");
    EXPECT_EQ(held(gone, year), "_ _ E");
    // The subjects of a student with reti set to S get quimestre letters but no year letter.
    EXPECT_EQ(held(ofGone, ofSubject), "A A _");
    EXPECT_EQ(held(elsewhere, ofSubject), "_ _ _");
}

} // namespace
} // namespace tavorin
