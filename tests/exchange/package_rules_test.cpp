/*
 * Pins the naming and grading rules of the packages with tables of cases, mostly without a
 * gradebook. The name functions turn campus, subject, class and period into file, folder and mail
 * texts. Only the classification by the second exam works on stored records, through the
 * SecondExam fixture.
 */
#include "exchange/rules/absence_package.h"
#include "exchange/rules/grade_package.h"
#include "support/gradebook.h"

namespace tavorin {
namespace {

TEST(ClassFileNames, FollowTheSpecialtyLetterAndRefuseWhatLeadsOutOfTheFolder)
{
    // Campus, code and letter are joined, with the blank of the code turned into _: "001", "B1
    // 03", "A" give 001B1_03A.dbf. An empty letter is allowed, but a slash or backslash in a part
    // gives no name at all.
    const std::vector<std::tuple<QString, QString, QString, std::optional<QString>>> cases{
        {"001", "B1 03", "A", "001B1_03A.dbf"}, {"001", "B1 03A1", "A", "001B1_03A1A.dbf"},
        {"001", "D1S03", "A", "001D1S03A.dbf"}, {"002", "B1 03", "", "002B1_03.dbf"},
        {"../", "B1 03", "A", std::nullopt},    {"001", "B1 03", "/", std::nullopt},
        {"..\\", "D1S03", "A", std::nullopt},
    };
    for (const auto& [campus, code, letter, name] : cases)
        EXPECT_EQ(classFileName(campus, code, letter), name)
            << code.toStdString() << " " << campus.toStdString();
}

TEST(PackageNames, NameTheBackupAndTheMailByThePeriod)
{
    using enum Quimestre;
    EXPECT_EQ(backupFolderName("G_Notas", Period{First, 2}), "G_Notas_1Q_2P.respaldo");
    EXPECT_EQ(backupFolderName("G_Inicial", Period::exam(Second)), "G_Inicial_2Q.respaldo");
    EXPECT_EQ(backupFolderName("G_Notas", std::nullopt), "G_Notas.respaldo");
    EXPECT_EQ(periodText(Period::exam(First)), "1er. Quimestre; Examen");
    EXPECT_EQ(periodText(Period{Second, 3}), "2do. Quimestre; 3er. Parcial");
    // Codes run through the partials of both quimestres: 3 is the third of the first, and 5 is the
    // second of the second.
    EXPECT_EQ(absenceBackupName(Period::fromCode(3)), "G_Faltas_1Q_3P.Respaldo");
    EXPECT_EQ(absenceMailText(Period::fromCode(5)), "2do. Quim. 2do. Parcial");
    EXPECT_EQ(absenceConfirmation(Period::fromCode(1)), "1er. Quimestre 1er. Parcial");
}

class SecondExam : public Gradebook {};

// The mean is cut: 6.99 and 7.00 give 6.99, which calls for the supletorio.
TEST_F(SecondExam, ClassifiesTheSubjectByTheCutMeanOfTheQuimestres)
{
    const Record student = addStudent("ANDRADE", "ANA");
    addSubject("B1 01", "LENGUA");
    struct Case {
        Grade first, second, recupera;
        const char* expected; // pro_not pro_def suple_n gracia_n
    };
    // The third case cuts 8.505 to 8.5, which passes. The fourth has the same mean, but its
    // recupera grade leaves pro_def at 0. In the last, a zero first grade gives * in both marks,
    // although 4.5 is below the 4.99 that gave R.
    const std::vector<Case> cases{
        {6.99_grade, 7_grade, {}, "6.99 0 S _"},  {4.5_grade, 5.49_grade, {}, "4.99 0 R _"},
        {8_grade, 9.01_grade, {}, "8.5 8.5 _ _"}, {8_grade, 9_grade, 9_grade, "8.5 0 _ _"},
        {0_grade, 9_grade, {}, "4.5 0 * *"},
    };
    for (const Case& c : cases) {
        // pro_def starts at 3, so a 0 afterwards was written by the classification and is no
        // leftover default.
        const Record record = grades(student, "B1 01",
                                     {{mates::nota1, c.first},
                                      {mates::nota2, c.second},
                                      {mates::recupera, c.recupera},
                                      {mates::pro_def, 3_grade}});
        classifyAfterSecondExam(record);
        EXPECT_EQ(held(record, {mates::pro_not, mates::pro_def, mates::suple_n, mates::gracia_n}),
                  c.expected);
    }
}

} // namespace
} // namespace tavorin
