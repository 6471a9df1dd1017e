/*
 * Tests of how a year's result is settled from quimestre marks and exams, and of the averages then
 * written on the student. The calculations come in variants for the school, a course or a class;
 * the same records go through them in turn, and the expected texts spell out where they differ.
 * Fields are often seeded with odd values first, so that one a batch leaves alone can be told from
 * one it writes.
 */
#include "grades/calculations/rules/approval.h"

#include "grades/calculations/rules/final_averages.h"
#include "support/gradebook.h"

namespace tavorin {
namespace {

using namespace estno;
using mates::cuan;
using mates::gracia_n;
using mates::pro_def;

const FieldValues behaved{{comp1, "A"}, {comp2, "B"}};
// Four different numbers, so that "N 8 2 3 4" shows at once that only the first average was
// written.
const FieldValues oldAverages{{aprov1q, 1}, {aprov2q, 2}, {aprov_q, 3}, {aprov, 4}};
const Fields averages{aprov1q, aprov2q, aprov_q, aprov};
const Fields resultAndAverages{ap_re, aprov1q, aprov2q, aprov_q, aprov};

class Approval : public Gradebook {
protected:
    View everyone() { return run.select(tables::G_ESTNO); }
};

TEST_F(Approval, ASubjectIsPassedByItsMeanOrByTheFirstExamThatReachesSeven)
{
    // A recupera mark replaces the lower quimestre only when the mean already reaches 7: 7 and 8
    // with a 9 give (9 + 8) / 2 = 8.5, while a mean of 6.99 goes on to suple. From there the first
    // exam of at least 7 settles the subject at exactly 7, even a gracia of 10. A second quimestre
    // of 0 gives N and leaves the final mark at its seeded 1.
    const struct {
        Grade second; // beside a first quimestre of 7
        std::array<Grade, 4> exams;
        QString settled;
        // One character for each approval, in the order they run. In the fifth row only the course
        // leaves the state blank; an "x" is the seeded value, untouched.
        QString graciaStates; // for the school, the course and the class
        QString examsSat;
    } cases[] = {
        {7_grade, {0_grade, 9_grade}, "A 7", "___", "A NO NO NO NO"},
        {8_grade, {9_grade}, "A 8.5", "___", "A SI NO NO NO"},
        {6.98_grade, {9_grade, 7_grade, 9_grade}, "A 7", "___", "S NO SI NO NO"},
        {6.98_grade, {0_grade, 6.99_grade, 7_grade, 9_grade}, "A 7", "___", "S NO SI SI NO"},
        {2_grade, {0_grade, 0_grade, 6.99_grade, 10_grade}, "A 7", "G_G", "S NO NO SI SI"},
        {6.98_grade, {0_grade, 6_grade, 0_grade, 6.99_grade}, "R 0", "GGG", "S NO SI NO SI"},
        {0_grade, {9_grade, 9_grade}, "N 1", "*xx", "N NO NO NO NO"},
    };
    const std::function<void()> approvals[] = {[&] { approveSecondary(calculation); },
                                               [&] { approveCourse(calculation, "B1"); },
                                               [&] { approveSecondaryClass(calculation, everyone(), true); }};
    const Record ana = student("B1A", behaved);
    const Record subject = grades(ana, "B1 01");
    for (const auto& [second, exams, settled, graciaStates, examsSat] : cases) {
        QString states;
        for (const auto& approve : approvals) {
            fill(subject, {{mates::nota1, 7},
                           {mates::nota2, second},
                           {mates::pro_not, (7_grade + second) / 2},
                           {mates::recupera, exams[0]},
                           {mates::suple, exams[1]},
                           {mates::remedial, exams[2]},
                           {mates::gracia, exams[3]},
                           {pro_def, 1},
                           {gracia_n, "x"}});
            approve();
            EXPECT_EQ(ana[ap_re].text() + u' ' + held(subject, {pro_def}), settled);
            states += held(subject, {gracia_n});
        }
        EXPECT_EQ(states, graciaStates);
        EXPECT_EQ(held(ana, {ap_su, recup, suple, remed, graci}), examsSat);
    }
}

TEST_F(Approval, TheLastSubjectInCodeOrderDecidesAndOnlyTheSchoolAsksForBehaviour)
{
    // The last subject in code order that is not passed decides, whatever the order of adding.
    // Here B1 01 is incomplete and B1 02 lost, hence R; the next student has B1 01 lost and B1 02
    // incomplete, hence N, and the passed B1 03 changes nothing.
    const Record lostLast = student();
    year(lostLast, "B1 02", 5_grade, 5_grade);
    year(lostLast, "B1 01", 8_grade, 0_grade);
    const Record missingLast = student();
    year(missingLast, "B1 01", 5_grade, 5_grade);
    year(missingLast, "B1 02", 8_grade, 0_grade, {{cuan, "S"}});
    year(missingLast, "B1 03", 8_grade, 8_grade);
    year(student("D1AA", {{comp1, "A"}}), "D1A01", 8_grade, 8_grade);
    student("B1A", behaved);
    const Record gone = student("B1A", {{reti, "S"}, {gracia, true}});
    const Record untouched = year(gone, "B1 01", 8_grade, 8_grade);
    const auto results = [&](const AnyField& field) {
        QString letters;
        for (const Record& each : everyone())
            letters += each.value(field).text();
        return letters;
    };

    approveSecondary(calculation);
    // The third student lacks comp2, which the school answers with C and the class below with A.
    // The fourth has no subjects, hence N, and the fifth is withdrawn, hence I.
    EXPECT_EQ(results(ap_re), "RNCNI");
    EXPECT_TRUE(gone[gracia]);

    approveSecondaryClass(calculation, everyone(), true);
    EXPECT_EQ(results(ap_re), "RNANI");
    EXPECT_EQ(results(ap_su), "SNANI");
    EXPECT_FALSE(gone[gracia]);
    // A withdrawn student's subject is not settled; its two marks of 8 would have given 8.
    EXPECT_EQ(untouched[pro_def], 0_grade);
}

TEST_F(Approval, APrimaryCourseIsPassedOnTheMeanOfItsCountedSubjects)
{
    // Beside 7 and 8, two marks of 6.5 give 6.75 and 7.25, whose mean is just 7; with 6.49 it is
    // 6.9975, which must not round up to a pass. In the third row the 9 replaces the 5 and the
    // year passes at 7.5: the class writes that as the last average, the school 6.5. With a
    // quimestre missing, the school leaves the averages alone and the class writes only the first.
    const struct {
        Grade first;
        Grade second; // beside a subject of 7 and 8
        Grade recuperacion;
        QString forSchool;
        QString forClass;
        QString noted;
    } cases[] = {
        {6.5_grade, 6.5_grade, 0_grade, "A 6.75 7.25 7 7", "A 6.75 7.25 7 7", "A _"},
        {6.49_grade, 6.5_grade, 0_grade, "N 0 0 0 0", "N 0 0 0 0", "A _"},
        {5_grade, 6_grade, 9_grade, "A 6 7 6.5 6.5", "A 6 2 3 7.5", "A SI"},
        {9_grade, 0_grade, 0_grade, "N 1 2 3 4", "N 8 2 3 4", "N _"},
        {0_grade, 9_grade, 0_grade, "N 1 2 3 4", "N 0 2 3 4", "N _"},
    };
    // Neither P1 01A1 nor the subject with cuan "S" counts; their marks of 1 would pull the means
    // down.
    const Record ana = student("P1A", behaved);
    year(ana, "P1 01", 7_grade, 8_grade);
    year(ana, "P1 01A1", 1_grade, 1_grade);
    year(ana, "P1 02", 1_grade, 1_grade, {{cuan, "S"}});
    const Record subject = grades(ana, "P1 03");
    for (const auto& [first, second, recuperacion, forSchool, forClass, noted] : cases) {
        fill(subject, {{mates::nota1, first}, {mates::nota2, second}, {mates::recupera, recuperacion}});
        fill(ana, oldAverages);
        approvePrimary(calculation);
        EXPECT_EQ(held(ana, resultAndAverages), forSchool);

        fill(ana, oldAverages);
        approvePrimaryClass(calculation, everyone());
        EXPECT_EQ(held(ana, resultAndAverages), forClass);
        EXPECT_EQ(held(ana, {ap_su, recup}), noted);
    }
}

TEST_F(Approval, AStudentWithoutCountedSubjectsIsReportedAndTheBatchGoesOn)
{
    const Record withoutRecords = student("P3A", behaved);
    const Record onlyQualitative = student("P3A", behaved);
    year(onlyQualitative, "P3 01", 9_grade, 9_grade, {{cuan, "S"}});
    const Record last = student("P3A", behaved);
    year(last, "P3 02", 9_grade, 8_grade);

    for (const std::function<void()>& batch : std::initializer_list<std::function<void()>>{
             [&] { approvePrimary(calculation); }, [&] { approvePrimaryClass(calculation, everyone()); },
             [&] { calculateCourseFinalAverages(calculation, "P3"); }}) {
        // Only the averages are put back; ap_re still holds the letter of the batch before.
        for (const Record& each : everyone())
            fill(each, oldAverages);
        batch();
        // Taking the list also empties it, so each batch has to report both students itself.
        EXPECT_EQ(std::exchange(reported, {}), (QStringList{"2026-0001", "2026-0002"}));
        EXPECT_EQ(held(withoutRecords, resultAndAverages), "N 0 0 0 0");
        EXPECT_EQ(held(onlyQualitative, resultAndAverages), "N 0 0 0 0");
        EXPECT_EQ(held(last, resultAndAverages), "A 9 8 8.5 8.5");
    }
}

using FinalAverages = Approval;

TEST_F(FinalAverages, TheTwoBatchesEntitleToGraciaDifferently)
{
    // The school entitles when exactly one subject bears G or *, whatever the result; the course
    // when at least one bears G and the result is not A. So "GG" with R gives false and true, and
    // "G " with A gives true and false. The qualitative subject counts in both, B1 03A1 in
    // neither.
    const struct {
        QString result;
        QString states; // of an ordinary and a qualitative subject
        bool before;
        bool forSchool;
        bool forCourse;
    } cases[] = {
        {"R", "G ", false, true, true},  {"R", " G", false, true, true},  {"R", "GG", true, false, true},
        {"A", "G ", true, true, false},  {"N", "* ", false, true, false}, {"N", "*G", false, false, true},
        {"A", "  ", true, false, false},
    };
    const Record ana = student();
    const Record ordinary = grades(ana, "B1 01");
    const Record qualitative = grades(ana, "B1 02", {{cuan, "S"}});
    grades(ana, "B1 03A1", {{gracia_n, "G"}});
    for (const auto& [result, states, before, forSchool, forCourse] : cases) {
        SCOPED_TRACE((result + states).toStdString());
        ordinary.setValue(gracia_n, states.first(1));
        qualitative.setValue(gracia_n, states.last(1));
        fill(ana, {{ap_re, result}, {gracia, before}});
        calculateSecondaryFinalAverages(calculation);
        EXPECT_EQ(ana[gracia], forSchool);

        ana.set(gracia, before);
        calculateCourseFinalAverages(calculation, "B1");
        EXPECT_EQ(ana[gracia], forCourse);
    }
}

TEST_F(FinalAverages, OnlyTheClassWithholdsAnIncompleteQuimestreAndPrefersTheQuimestresMean)
{
    // The quimestres average (9 + 6) / 2 = 7.5 and (9 + 6.5) / 2 = 7.75, the year 7.625, written
    // 7.62, and the final marks (9 + 7) / 2 = 8. The school ends on 8; the class ends on 7.62
    // unless an exam was sat. For a missing second quimestre the school still averages (9 + 0) / 2
    // = 4.5, where the class writes 0.
    const struct {
        FieldValues student;
        Grade second;
        QString forSchool;
        QString forClass;
    } cases[] = {
        {{}, 6.5_grade, "7.5 7.75 7.62 8", "7.5 7.75 7.62 7.62"},
        {{{suple, "SI"}}, 6.5_grade, "7.5 7.75 7.62 8", "7.5 7.75 7.62 8"},
        {{{ap_re, "R"}}, 6.5_grade, "7.5 7.75 7.62 0", "7.5 7.75 7.62 0"},
        {{{ap_re, "N"}}, 0_grade, "7.5 4.5 6 0", "7.5 0 0 0"},
        {{{reti, "S"}}, 6.5_grade, "1 2 3 4", "1 2 3 4"},
    };
    const Record ana = student();
    year(ana, "B1 01", 9_grade, 9_grade, {{pro_def, 9}});
    year(ana, "B1 02", 0_grade, 0_grade, {{cuan, "S"}});
    const Record subject = year(ana, "B1 03", 6_grade, 0_grade, {{pro_def, 7}});
    const FieldValues plain =
        oldAverages + FieldValues{{ap_re, "A"}, {recup, "NO"}, {suple, "NO"}, {remed, "NO"}, {graci, "NO"}};
    for (const auto& [values, second, forSchool, forClass] : cases) {
        subject.set(mates::nota2, second);
        // The plain values do not reset reti, so the withdrawn row has to stay last.
        fill(ana, plain + values);
        calculateSecondaryFinalAverages(calculation);
        EXPECT_EQ(held(ana, averages), forSchool);

        calculateClassFinalAverages(calculation, everyone());
        EXPECT_EQ(held(ana, averages), forClass);
    }
}

TEST_F(FinalAverages, OneHourOverTheAllowanceLosesTheYearByAbsences)
{
    const Record ana = student();
    const IntField& last = mates::unjustified(allPartials.back());
    // Only unjustified hours add up, 10 + 8 = 18, and the 40 of B1 01A1 stay out. 18 is still
    // within the allowance; the 19 set below is over it.
    const Record subject =
        grades(ana, "B1 01",
               {{mates::unjustified(allPartials[0]), 10}, {last, 8}, {mates::justified(allPartials[0]), 5}});
    grades(ana, "B1 01A1", {{last, 40}});

    calculateClassFinalAverages(calculation, everyone());
    EXPECT_EQ(subject[mates::f_tot], 18);
    EXPECT_EQ(ana[estno::faltas].text(), "-");

    subject.set(last, 9);
    calculateClassFinalAverages(calculation, everyone());
    EXPECT_EQ(ana[estno::faltas].text(), "SI");

    ana.set(reti, Withdrawal::Withdrawn);
    calculateClassFinalAverages(calculation, everyone());
    EXPECT_EQ(ana[estno::faltas].text(), "");
}

} // namespace
} // namespace tavorin
