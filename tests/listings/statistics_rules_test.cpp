/*
 * Checks the functions behind the statistics listings directly on a small student table, with no
 * form or print in between. Students go into G_ESTNO through the School fixture, one function runs
 * on the opened table, and its result is read back from the student records or from the work table
 * it returns. The expected ages assume that run.today() is 9 December 2026, so birth dates and day
 * counts must change together with it.
 */
#include "listings/rules/statistics.h"

#include "platform/base/error.h"
#include "platform/base/files.h"
#include "support/school.h"

namespace tavorin {
namespace {

using namespace estno;
using L = QStringList;

struct StatisticsRules : testing::Test, School {
    // Reads one field down the table in the order View walks it, so one comparison checks both
    // which rows are there and how they are sorted.
    L column(const Table& table, const AnyField& field) const
    {
        L values;
        for (const Record row : View{table})
            values << row.value(field).text();
        return values;
    }
};

TEST_F(StatisticsRules, EveryStudentGetsTheLevelOfHisCourseAndOthersKeepTheirs)
{
    const Record initial = addStudent("A", "A", "I1A", {{ord, "9"}});
    const Record p0 = addStudent("B", "B", "P0A");
    const Record eighth = addStudent("C", "C", "B1A");
    const Record bachillerato = addStudent("D", "D", "D3AB");
    const Record gone = addStudent("E", "E", "D1A", {{matri, "X"}, {ord, "3"}});
    const Record odd = addStudent("F", "F", "DDA", {{ord, "7"}});
    const Record nowhere = addStudent("G", "G", "XXA", {{ord, "5"}});

    // The records read the table live, so the values below are those after the walk. I1 and P0
    // give 1, B1 gives 2, D3 and DD give 3. The student with matri X loses his old 3, while XX
    // fits no level and keeps its 5.
    EXPECT_TRUE(writeLevelOrders(run.open(tables::G_ESTNO)));
    EXPECT_EQ((L{initial[ord], p0[ord], eighth[ord], bachillerato[ord], gone[ord], odd[ord], nowhere[ord]}),
              (L{"1", "1", "2", "3", "", "3", "5"}));
}

TEST_F(StatisticsRules, AWriteThatAnotherDesktopBlocksStopsTheWalkThere)
{
    const Record first = addStudent("A", "A", "B1A");
    const Record second = addStudent("B", "B", "D1A");
    int writes = 0;
    // The watch lets the first write to G_ESTNO.dbf pass and throws on the second. The first
    // student therefore has his level and the second none, and writeLevelOrders answers false
    // instead of letting the error out.
    const files::StepWatch watch{[&](const QString& path) {
        if (path.endsWith("G_ESTNO.dbf", Qt::CaseInsensitive) && ++writes > 1)
            throw Error{"en uso", ErrorCode::FileBusy};
    }};
    EXPECT_FALSE(writeLevelOrders(run.open(tables::G_ESTNO)));
    EXPECT_EQ(first[ord], "2");
    EXPECT_EQ(second[ord], "");
}

TEST_F(StatisticsRules, AgesAreRoundedAndLeftEmptyWithoutABirthDateOrFromAHundredYearsUp)
{
    // Days are divided by the length of the year and rounded before the limit is tested: 36525
    // days give 100.002, rounded to 100.0 and left empty, while 36502 days give 99.9.
    const QDate today{2026, 12, 9};
    struct Case {
        QDate birth;
        Decimal daysInYear;
        int decimals;
        std::optional<Decimal> age;
    } cases[] = {
        {today.addDays(-365), 365.20_dec, 1, 1_dec},       // 0.9995
        {today.addDays(-365), 365.2421_dec, 3, 0.999_dec}, // 0.99934
        {QDate{2010, 3, 1}, 365.2421_dec, 1, 16.8_dec},      {QDate{}, 365.2421_dec, 1, std::nullopt},
        {QDate{1926, 12, 9}, 365.2421_dec, 1, std::nullopt}, // 100.0
        {QDate{1927, 1, 1}, 365.2421_dec, 1, 99.9_dec},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ageOn(c.birth, today, c.daysInYear, c.decimals), c.age) << c.birth.toString().toStdString();
}

TEST_F(StatisticsRules, TheBirthdayListFindsTheDayAndMonthOfAnyYear)
{
    addStudent("HOY", "ANA", "B1A", {{fec_nac, QDate{2012, 12, 9}}});
    addStudent("RETIRADO", "LUIS", "B1A", {{fec_nac, QDate{2011, 12, 9}}, {reti, "S"}});
    addStudent("AYER", "EVA", "B1A", {{fec_nac, QDate{2012, 12, 8}}});
    addStudent("OTRO", "MES", "B1A", {{fec_nac, QDate{2012, 11, 9}}});
    addStudent("NO", "MATRICULADO", "B1A", {{fec_nac, QDate{2013, 12, 9}}, {matri, "N"}});
    addStudent("SIN", "FECHA", "B1A");

    // Three students were born on a 9 December, but one is withdrawn and one is not enrolled, so
    // HOY alone remains.
    const Table today = statistics::birthdays(run.open(tables::G_ESTNO), run.today());
    EXPECT_EQ(column(today, apellid), L{"HOY"});
    EXPECT_EQ(column(statistics::birthdays(run.open(tables::G_ESTNO), {2010, 3, 1}), apellid), L{});
}

TEST_F(StatisticsRules, TheWorkTablesHoldTheirStudentsWithTheirAges)
{
    addStudent("UNO", "A", "B1A", {{fec_nac, QDate{2012, 12, 9}}, {reti, "S"}, {ap_re, "I"}});
    addStudent("DOS", "B", "B2A", {{fec_nac, QDate{}}, {ap_re, "A"}, {suple, "SI"}});
    addStudent("TRES", "C", "D1A", {{ap_re, "R"}});
    addStudent("CUATRO", "D", "B1A", {{matri, "X"}});
    const Table students = run.open(tables::G_ESTNO);

    const Table ages = statistics::agesOn(students, run.today());
    EXPECT_EQ(column(ages, apellid), (L{"UNO", "DOS", "TRES"}));
    EXPECT_EQ(column(ages, statistics::anis), (L{"13.999", "", ""})); // 5113 days

    const Table copy = statistics::enrolledCopy(students, run.today());
    EXPECT_EQ(copy.fields().size(), 20u);
    // The 5113 days that gave 13.999 above are rounded to one decimal here and become 14. A
    // missing birth date is 0 in this table, not empty.
    EXPECT_EQ(column(copy, statistics::edad), (L{"14", "0", "0"}));

    // The first result print counts the withdrawn, the second leaves them out.
    EXPECT_EQ(column(statistics::results(students, "B", false), apellid), (L{"UNO", "DOS"}));
    const Table makeUps = statistics::results(students, "B", true);
    EXPECT_EQ(column(makeUps, apellid), L{"DOS"});
    EXPECT_EQ(column(makeUps, suple), L{"SI"});
}

TEST_F(StatisticsRules, TheEnrolmentRowsCarryTheirLevelWhateverTheTableHolds)
{
    addStudent("UNO", "A", "I2A", {{cod_ext, "002"}});
    addStudent("DOS", "B", "D1A", {{ord, "1"}});
    addStudent("TRES", "C", "B3A", {{matri, "X"}});
    const Table students = run.open(tables::G_ESTNO);

    // A blank campus stands for all of them. DOS holds a 1 in the table, but his row says 3
    // because the level is worked out from D1.
    EXPECT_EQ(column(statistics::enrolment(students, "   "), ord), (L{"1", "3"}));
    EXPECT_EQ(column(statistics::enrolment(students, "002"), apellid), L{"UNO"});
}

} // namespace
} // namespace tavorin
