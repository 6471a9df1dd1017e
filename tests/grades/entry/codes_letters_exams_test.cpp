/*
 * Exercises the grade rules without opening a screen: the codes of the initial levels, the
 * behaviour letters and the supplementary exams. The InitialScale tests work on bare codes and
 * settings, while the Gradebook tests store a record, call the rule that belongs to a cell or a
 * whole table, and read the record back. Most tests are tables of input and expected outcome, so a
 * new case is usually one more row. Many records start with a stale value in the field under test,
 * which tells a value the rule wrote from one it left alone.
 */
#include "grades/entry/rules/initial_levels.h"
#include "grades/entry/rules/student_behaviour.h"
#include "grades/entry/rules/supplementary_exams.h"

#include "core/rules/settings.h"
#include "support/gradebook.h"

namespace tavorin {
namespace {

using enum Quimestre;

// The position in the list sets the worth: the sums in the cases below come out with 5, 4, 3, 2
// and 1 points from first to last. An empty slot is a code the school does not use, but it keeps
// its place, so the codes before it are worth the same either way.
InitialScale scale(std::array<QString, 5> codes = {"AD", "EP", "IN", "", ""})
{
    return {std::move(codes)};
}

TEST(InitialScale, TakesItsCodesFromTheSettingsAndKeepsOnlyThoseInUse)
{
    Settings settings = settingsOfNewSchool();
    // Index 3 is the fourth slot. The fifth stays empty, which shows that an unused slot is read
    // as an empty string and does not shorten the list.
    settings.set(it::initialLevels[3].code, "NE");
    const InitialScale read = InitialScale::of(settings);
    EXPECT_EQ(read.codes, (std::array<QString, 5>{"AD", "EP", "IN", "NE", ""}));

    // Blanks at the end are dropped before the comparison, but case and length count, so "ad" and
    // "A" are both refused. A refused code comes back empty, the same as a cell left blank.
    for (const auto& [typed, kept] : std::vector<std::pair<QString, QString>>{
             {"AD", "AD"}, {"IN ", "IN"}, {"", ""}, {"  ", ""}, {"XY", ""}, {"A", ""}, {"ad", ""}})
        EXPECT_EQ(scale().accepted(typed), kept) << typed.toStdString();
}

TEST(InitialScale, AQuimestreResultIsTheRoundedMeanOfFourPoints)
{
    struct Case {
        std::array<QString, 4> codes;
        QString result;
    };
    // The points are averaged over four and rounded with halves going up, then turned back into a
    // code: 14 / 4 = 3.5 becomes 4, which is EP. An empty code differs from an unknown one. XY
    // adds 0 and leaves 15 / 4 = 3.75, so EP, while an empty cell in any position means there is
    // no result yet.
    const std::vector<Case> defaults{
        {{"AD", "AD", "AD", "IN"}, "AD"}, // 18, 4.5
        {{"AD", "IN", "IN", "IN"}, "EP"}, // 14, 3.5
        {{"EP", "IN", "IN", "IN"}, "IN"}, // 13, 3.25
        {{"AD", "AD", "IN", "IN"}, "EP"}, // 16, 4
        {{"AD", "AD", "AD", "XY"}, "EP"}, // an unknown code is worth 0 and still counts
        {{"AD", "AD", "AD", ""}, ""},     {{"", "AD", "AD", "AD"}, ""},
        {{"XY", "XY", "IN", "XY"}, ""}, // 3, 0.75 rounds to 1, whose code is not in use
    };
    for (const Case& each : defaults)
        EXPECT_EQ(quimestreResult(scale(), each.codes), each.result) << each.codes[3].toStdString();

    // With all five slots in use the low means get a code as well: four NI average 1 and stay NI.
    // A mean of 0.25 rounds to 0, which is below the last slot, so the result is still empty.
    const InitialScale five = scale({"AD", "EP", "IN", "PI", "NI"});
    EXPECT_EQ(quimestreResult(five, {"NI", "NI", "NI", "NI"}), "NI");
    EXPECT_EQ(quimestreResult(five, {"NI", "NI", "PI", "PI"}), "PI"); // 6, 1.5
    EXPECT_EQ(quimestreResult(five, {"XY", "XY", "XY", "NI"}), "");   // 1, 0.25
}

TEST(InitialScale, TheFinalMarkFollowsTheFixedCodesOfBothQuimestres)
{
    // The expected value is the address of the field to be marked, and nullptr means no mark. The
    // pairs agree with the rounded mean of their points: AD and EP give 4.5, so adquirida, and EP
    // and IN give 3.5, so proceso. No scale is passed in, so NE gets no mark here even though a
    // school may add it to its settings.
    const std::map<std::pair<QString, QString>, const TextField*> marks{{{"AD", "AD"}, &inicial::adquirida},
                                                                        {{"AD", "EP"}, &inicial::adquirida},
                                                                        {{"AD", "IN"}, &inicial::proceso},
                                                                        {{"EP", "AD"}, &inicial::adquirida},
                                                                        {{"EP", "EP"}, &inicial::proceso},
                                                                        {{"EP", "IN"}, &inicial::proceso},
                                                                        {{"IN", "AD"}, &inicial::proceso},
                                                                        {{"IN", "EP"}, &inicial::proceso},
                                                                        {{"IN", "IN"}, &inicial::iniciada},
                                                                        {{"AD", ""}, nullptr},
                                                                        {{"", "IN"}, nullptr},
                                                                        {{"A", "B"}, nullptr},
                                                                        {{"NE", "AD"}, nullptr}};
    for (const auto& [pair, mark] : marks)
        EXPECT_EQ(finalMark(pair.first, pair.second), mark) << (pair.first + '/' + pair.second).toStdString();
}

using CodesLettersAndExams = Gradebook;

TEST_F(CodesLettersAndExams, TheRecordsOfTheInitialLevelsGetTheirResultAndOneFinalMark)
{
    const Record subject = addSubject("P1 01", "EXPRESION");
    const FieldValues codes{{inicial::code({First, 1}), "AD"},
                            {inicial::code({First, 2}), "AD"},
                            {inicial::code({First, 3}), "AD"},
                            {inicial::code(Period::exam(First)), "IN"}};
    const Record ana = addInitialGrades(student("P1A"), subject, codes);
    EXPECT_EQ(quimestreResult(scale(), ana, First), "AD");
    // The second quimestre has no codes in this record, which shows that the period asked for
    // selects the fields that are read.
    EXPECT_EQ(quimestreResult(scale(), ana, Second), "");

    const Fields marks{inicial::iniciada, inicial::proceso, inicial::adquirida};
    // Two old marks are present at the start. EP with AD leads to adquirida, and the other two
    // must be emptied in the same step, or the record would carry several final marks.
    const Record twice = addInitialGrades(student("P1A"), subject,
                                          {{inicial::result(First), "EP"},
                                           {inicial::result(Second), "AD"},
                                           {inicial::iniciada, "X"},
                                           {inicial::proceso, "Y"}});
    EXPECT_TRUE(setFinalMark(twice));
    EXPECT_EQ(held(twice, marks), "_ _ X");
    // With one result missing the function returns false and writes nothing, so a mark entered by
    // hand survives.
    const Record kept =
        addInitialGrades(student("P1A"), subject, {{inicial::result(First), "EP"}, {inicial::iniciada, "Q"}});
    EXPECT_FALSE(setFinalMark(kept));
    EXPECT_EQ(held(kept, marks), "Q _ _");
}

TEST_F(CodesLettersAndExams, APartialLetterIsCheckedBeforeTheThirdBecomesTheQuimestres)
{
    using namespace estno;
    const Record ana =
        student("B1A", {{behaviour({First, 1}), "B"}, {behaviour({First, 3}), "X"}, {comp1, "C"}});
    const Record fixed = student("B1A", {{behaviour({First, 3}), "A"}, {comp1, "E"}, {c1f, true}});
    const Record other = student("B1A", {{behaviour({First, 2}), "A"}, {comp1, "C"}});
    // held() lists the fields in this order and writes an empty text as "_".
    const Fields letters{behaviour({First, 1}), behaviour({First, 2}), behaviour({First, 3}), comp1};

    // X is not a behaviour letter and is removed first. The third partial is then copied while
    // empty, so the old C in comp1 goes too.
    leavePartialLetter(ana, {First, 3});
    EXPECT_EQ(held(ana, letters), "B _ _ _");
    ana.set(behaviour({First, 3}), "A");
    leavePartialLetter(ana, {First, 3});
    EXPECT_EQ(held(ana, letters), "B _ A A");
    // c1f keeps comp1 as it is: E stays although the third partial holds A.
    leavePartialLetter(fixed, {First, 3});
    EXPECT_EQ(held(fixed, letters), "_ _ A E");
    // Leaving the second partial does not touch comp1; only the third is carried over.
    leavePartialLetter(other, {First, 2});
    EXPECT_EQ(held(other, letters), "_ A _ C");

    const Record complete = student("B1A", {{behaviour({First, 1}), "B"},
                                            {behaviour({First, 2}), "C"},
                                            {behaviour({First, 3}), "A"},
                                            {comp1, "D"}});
    // The calculation over the table is stricter than leaving one cell. It wants all three partial
    // letters, so ana, who lacks the second, loses the A she had just been given. For complete the
    // third letter replaces D, and c1f still protects fixed.
    calculateQuimestreLetters(View{run.open(tables::G_ESTNO)}, First);
    EXPECT_EQ(held(ana, letters), "B _ A _");
    EXPECT_EQ(held(fixed, letters), "_ _ A E");
    EXPECT_EQ(held(complete, letters), "B C A A");
}

TEST_F(CodesLettersAndExams, EachExamDecidesTheDefinitiveGradeOfItsCandidates)
{
    using namespace mates;
    using enum SupplementaryExam;
    struct Case {
        SupplementaryExam exam;
        FieldValues record;
        Grade pro_def;
    };
    // The stored pro_def of 1 fits none of the other grades, so a case that expects 1 proves that
    // the rule left the field alone.
    const FieldValues year{
        {nota1, 6.5_grade}, {nota2, 8_grade}, {pro_not, 7.25_grade}, {pro_def, 1_grade}, {suple_n, ""}};
    // Recuperacion replaces the lower quimestre grade, and one only, when its mark is higher: 9
    // for 6.5 gives (9 + 8) / 2 = 8.5. The mean is cut, not rounded: (9.99 + 8) / 2 = 8.995 gives
    // 8.99. The other exams need 7 to pass, and a remedial of 8 still yields 7. A failed or absent
    // mark empties pro_def unless another exam was passed, and a student who is no candidate keeps
    // the old value.
    const std::vector<Case> cases{
        {Recuperacion, year + FieldValues{{recupera, 9_grade}}, 8.5_grade},
        {Recuperacion, year + FieldValues{{recupera, 6.5_grade}}, 7.25_grade},
        {Recuperacion, year, 7.25_grade},
        {Recuperacion,
         {{nota1, 7.33_grade}, {nota2, 8_grade}, {recupera, 9.99_grade}, {suple_n, ""}},
         8.99_grade},
        {Recuperacion,
         {{nota1, 7.5_grade}, {nota2, 7.5_grade}, {recupera, 8_grade}, {suple_n, ""}},
         7.75_grade},
        {Recuperacion, year + FieldValues{{suple_n, "-"}, {recupera, 9_grade}}, 1_grade},
        {Recuperacion, year + FieldValues{{recupera, 12_grade}}, 7.25_grade}, // above the maximum
        {Supletorio, {{suple_n, "S"}, {suple, 7_grade}}, 7_grade},
        {Supletorio, {{suple_n, "S"}, {suple, 6.99_grade}}, Grade{}},
        {Supletorio, {{suple_n, "S"}, {pro_def, 3_grade}}, Grade{}},
        {Supletorio, {{suple_n, "R"}, {suple, 9_grade}, {pro_def, 3_grade}}, 3_grade},
        {Supletorio, {{suple_n, "S"}, {suple, 11_grade}}, Grade{}},
        {Remedial, {{suple_n, "S"}, {suple, 6_grade}, {remedial, 8_grade}}, 7_grade},
        {Remedial, {{suple_n, "R"}, {remedial, 6_grade}}, Grade{}},
        {Remedial, {{suple_n, "S"}, {suple, 7_grade}, {remedial, 2_grade}, {pro_def, 7_grade}}, 7_grade},
        {Gracia, {{gracia_n, "G"}, {gracia, 7_grade}}, 7_grade},
        {Gracia, {{gracia_n, "*"}, {gracia, 7_grade}, {pro_def, 2_grade}}, 2_grade},
        // A later exam that passed is not undone by an earlier one left again.
        {Supletorio, {{suple_n, "S"}, {suple, 5_grade}, {remedial, 8_grade}}, 7_grade},
        {Remedial, {{suple_n, "R"}, {remedial, 4_grade}, {gracia, 7_grade}}, 7_grade},
    };
    const Record ana = student();
    for (std::size_t number = 0; number < cases.size(); ++number) {
        const Case& each = cases[number];
        const Record subject = grades(ana, "B1 01", each.record);
        leaveMark(each.exam, subject, 10_grade);
        EXPECT_EQ(subject[pro_def], each.pro_def) << "case " << number;
        // Marks of 11 and 12 must be gone from the exam's own field too, not merely ignored in the
        // result.
        EXPECT_LE(subject[markOf(each.exam)], 10_grade);
    }

    // The limit for recuperacion is a pro_not of 7, included. The "-" in suple_n does not close
    // that cell, but it does close the supletorio.
    const Record passed = grades(ana, "B1 02", {{pro_not, 7_grade}, {suple_n, "-"}});
    EXPECT_TRUE(takesMark(Recuperacion, passed));
    EXPECT_FALSE(takesMark(Recuperacion, grades(ana, "B1 03", {{pro_not, 6.99_grade}})));
    EXPECT_FALSE(takesMark(Supletorio, passed));
    EXPECT_TRUE(takesMark(Remedial, grades(ana, "B1 04", {{suple_n, "S"}})));
}

} // namespace
} // namespace tavorin
