/*
 * Checks what leaving a cell does to a grade record, and how a class is listed. Components lead to
 * the average of the partial, and partials with the exam lead to the quimestre grade; marks above
 * the maximum are removed before the result is worked out. These tests call the rules directly and
 * read the record back. The last two cover lookups for a whole class, where campus, parallel and
 * settings decide which students and which teacher are found.
 */
#include "core/rules/tables/grade_records.h"
#include "grades/entry/rules/grade_class.h"
#include "grades/entry/rules/marks.h"
#include "grades/entry/rules/partial_entry.h"
#include "support/gradebook.h"

namespace tavorin {
namespace {

using enum Quimestre;
using testing::ElementsAre;

// The component tests all work on this one period, so component(3), average and letter belong to
// the same partial.
constexpr Period first{First, 1};
const GradeField& average = mates::partial(first);
const TextField& letter = mates::behaviour(first);

const GradeField& component(int number)
{
    return mates::component(first, number);
}

class EntryRules : public Gradebook {
protected:
    // The count goes into n_subp, which decides how many components the rules expect. Values in
    // more come last, for fields such as an average typed by hand.
    Record subject(const std::array<Grade, 5>& marks, int count = 5, const FieldValues& more = {})
    {
        return grades(student(), "B1 01",
                      components(first, marks) + FieldValues{{mates::n_subp, count}} + more);
    }
};

TEST_F(EntryRules, LeavingAComponentCutsTheMeanOfThoseInUse)
{
    struct Case {
        std::array<Grade, 5> marks;
        int count;
        Grade expected;
    };
    // With a count of 3 the components in use are the first, second and fifth: (7 + 8 + 9.5) / 3 =
    // 8.166, cut to 8.16. A mark above the maximum is dropped and then counts as missing, so the
    // average stays empty.
    for (const auto& [marks, count, expected] : std::vector<Case>{
             {{8_grade, 7.5_grade, 9.25_grade, 6_grade, 10_grade}, 5, 8.15_grade},
             {{8_grade, 9_grade, 7.5_grade, 10_grade, 6.75_grade}, 5, 8.25_grade},
             {{8_grade, 7.5_grade, {}, {}, 9.26_grade}, 3, 8.25_grade},
             {{7_grade, 8_grade, {}, {}, 9.5_grade}, 3, 8.16_grade},
             {{7_grade, 8_grade, 9_grade, {}, 9.5_grade}, 5, {}},         // one still missing
             {{7_grade, 10.5_grade, 9_grade, 9_grade, 9.5_grade}, 5, {}}, // above the maximum
         }) {
        const Record record = subject(marks, count);
        takeComponents(record, first, 10_grade, true);
        EXPECT_EQ(record[average], expected) << count << ' ' << marks[1].hundredths();
    }
}

TEST_F(EntryRules, EveryComponentAboveTheMaximumGoesWhicheverCellWasLeft)
{
    // A mark equal to the maximum stays, as the fifth does. An empty grade is written as 0 by
    // held(), and the average is 0 because two components are now missing.
    const Record record = subject({12_grade, 8_grade, 10.5_grade, 9_grade, 10_grade});
    takeComponents(record, first, 10_grade, false);
    EXPECT_EQ(held(record, {component(1), component(2), component(3), component(5), average}), "0 8 0 10 0");
}

TEST_F(EntryRules, AnAverageWithoutComponentsStaysUntilTheUserEmptiesOne)
{
    // The last argument tells an emptied component from a mere visit to the cell. Without it,
    // passing through a row with no components would wipe an average that was typed directly.
    const Record typedAsAverage = subject({}, 5, {{average, 8.4_grade}});
    takeComponents(typedAsAverage, first, 10_grade, false);
    EXPECT_EQ(typedAsAverage[average], 8.4_grade);

    takeComponents(typedAsAverage, first, 10_grade, true);
    EXPECT_EQ(typedAsAverage[average], Grade{});
}

TEST_F(EntryRules, AThreeComponentRowLosesItsThirdAndFourth)
{
    // Both rows hold the same marks and differ in the count alone. The fifth mark must survive in
    // the short row, since it is one of the three in use.
    const Record three = subject({7_grade, 8_grade, 6_grade, 5_grade, 9_grade}, 3);
    const Record five = subject({7_grade, 8_grade, 6_grade, 5_grade, 9_grade}, 5);
    clearUnusedComponents(three, first);
    clearUnusedComponents(five, first);
    EXPECT_EQ(held(three, {component(3), component(4), component(5)}), "0 0 9");
    EXPECT_EQ(held(five, {component(3), component(4)}), "6 5");
}

TEST_F(EntryRules, TheExamIsCappedAndTheQuimestreGradeFollows)
{
    // The result agrees with 80% for the partials and 20% for the exam, with their mean cut first:
    // 24.35 / 3 gives 8.11, and 6.488 + 1.71 = 8.198 is cut to 8.19. An uncut mean would give
    // 8.20.
    const Record record =
        grades(student(), "B1 01", partialsAndExam(First, {8.25_grade, 7.1_grade, 9_grade, 8.55_grade}));
    takeExam(record, First, 10_grade);
    EXPECT_EQ(record[mates::nota1], 8.19_grade);

    // A refused exam also takes away the quimestre grade worked out before, so no 8.19 remains
    // without its exam.
    record.set(mates::nota1ex, 15_grade);
    takeExam(record, First, 10_grade);
    EXPECT_EQ(held(record, {mates::nota1ex, mates::nota1}), "0 0");
}

TEST_F(EntryRules, OnlyBehaviourLettersStay)
{
    const Record record = subject({});
    for (const auto& [typed, kept] :
         std::vector<std::pair<QString, QString>>{{"B", "B"}, {"F", ""}, {"X", ""}, {"", ""}}) {
        record.set(letter, typed);
        keepBehaviourLetter(record, letter);
        EXPECT_EQ(record[letter], kept) << typed.toStdString();
    }
}

TEST_F(EntryRules, TheClassIndexKeepsToTheCampusTheSubjectAndTheSettings)
{
    const Record subject = addSubject("B1 01", "MATEMATICA");
    const auto enrol = [&](const QString& apellid, const QString& sexo, const FieldValues& more = {}) {
        addGrades(addStudent(apellid, "X", "B1A", FieldValues{{estno::sexo, sexo}} + more), subject);
    };
    // Students are added out of alphabetical order, so the expected lists cannot come from the
    // order of entry. ELSEWHERE differs by campus and DAVILA by parallel.
    enrol("CANO", "M");
    enrol("ARIAS", "F");
    enrol("BRAVO", "M", {{estno::reti, "S"}});
    enrol("ELSEWHERE", "F", {{estno::cod_ext, "002"}});
    addGrades(addStudent("DAVILA", "X", "B1B"), subject);

    // The same listing must go to the filter and to the order, because each depends on it.
    const auto names = [&](Listing listing) {
        QStringList listed;
        for (const Record& record :
             run.select(tables::G_MATES, classRecords(run, "B1 01", "B1", "A", listing),
                        classRecordOrder(run.settings, listing)))
            listed << record[mates::apellid];
        return listed;
    };
    // With reti at 1 BRAVO, who is marked as withdrawn, is listed, and with 2 he is not.
    // AttendingByName leaves him out whatever this setting says.
    run.settings.set(it::reti, 1);
    run.settings.set(it::sexo, "SI");
    EXPECT_THAT(names(Listing::AsSettingsSay), ElementsAre("ARIAS", "BRAVO", "CANO"));
    EXPECT_THAT(names(Listing::AttendingByName), ElementsAre("ARIAS", "CANO"));
    run.settings.set(it::reti, 2);
    run.settings.set(it::sexo, "NO");
    EXPECT_THAT(names(Listing::AsSettingsSay), ElementsAre("ARIAS", "CANO"));
}

TEST_F(EntryRules, TheTeacherOfTheRunsCampusComesFirst)
{
    const Record subject = addSubject("B1 01", "MATEMATICA");
    EXPECT_EQ(teacherOf(run, "B1 01", "A"), "");
    // A teacher from another campus is used while there is none for the run's own. The row for 001
    // is added later and still wins, so the order of the rows does not decide.
    add(tables::G_PRO_MAT, {{pro_mat::cod_mat, "B1 01"},
                            {pro_mat::paral, "A"},
                            {pro_mat::cod_ext, "002"},
                            {pro_mat::nom_pro, "OTRA SEDE"}});
    EXPECT_EQ(teacherOf(run, "B1 01", "A"), "OTRA SEDE");
    add(tables::G_PRO_MAT, {{pro_mat::cod_mat, "B1 01"},
                            {pro_mat::paral, "A"},
                            {pro_mat::cod_ext, "001"},
                            {pro_mat::nom_pro, "MATRIZ"}});
    EXPECT_EQ(teacherOf(run, "B1 01", "A"), "MATRIZ");
    EXPECT_EQ(teacherOf(run, "B1 01", "B"), "");
}

} // namespace
} // namespace tavorin
