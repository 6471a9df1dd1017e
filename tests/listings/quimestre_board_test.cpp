/*
 * Compares what the quimestre screen prints with what it exports for the same students. The
 * fixture gives ANA partial and exam grades that do not lead to her stored quimestre grades, so
 * the text of a cell reveals which source was used. The script first covers one quimestre, then
 * switches to the mean of both, which changes the export buttons on offer.
 */
#include "core/rules/tables/grade_records.h"
#include "listings/board_school.h"

namespace tavorin {
namespace {

using enum Quimestre;

// ANA's first quimestre by its parts; her stored quimestre grades are those of the class's sketch,
// so that the print, which shows them, and the exports, which work them out, disagree.
class QuimestreBoard : public BoardSchool {
protected:
    QuimestreBoard()
    {
        // Writes to the one record of G_MATES that joins ANA with the given subject; her other
        // grades there stay as BoardSchool left them.
        const auto parts = [&](const Record& subject, const FieldValues& values) {
            fill(run.open(tables::G_MATES)
                     .first(mates::num_mat == ana[estno::num_mat]
                            && mates::cod_mat == subject[mater::cod_mat]),
                 values);
        };
        parts(language, partialsAndExam(First, {7_grade, 8_grade, 9.5_grade, 8.75_grade}));
        parts(maths, partialsAndExam(First, {6.5_grade, 7.1_grade, 6.9_grade, 7.2_grade}));
        // The third partial is 0, that is, missing, so this subject must end without a worked-out
        // grade although its exam is there.
        parts(science, partialsAndExam(First, {7_grade, 8_grade, 0_grade, 8_grade}));
    }

    // The workbook is fetched right after its click, before another export can become the last
    // one.
    SavedWorkbook exported(Screen& screen, const QString& button)
    {
        screen.click(button);
        return lastWorkbook(button);
    }
};

TEST_F(QuimestreBoard, ThePrintShowsTheStoredGradesAndTheExportsWorkThemOut)
{
    user.expectForm("f_lis_rend_q", [&](Screen& screen) {
        EXPECT_FALSE(screen.isEnabled("Enviar a Excel 1Q 2Q Pro"));
        EXPECT_TRUE(
            print(screen, "Imprimir", "juntaqui06")
                .shows({"1er. Quimestre", "P1 P2 Nota",
                        "1 ANDRADE ANA 7.00 8.00 7.50 6.50 7.10 8.25 7.00 8.00 9.10 9.00 9.00 8.28"}));

        const SavedWorkbook detailed = exported(screen, "Enviar a Excel Detallado");
        EXPECT_EQ(detailed.row(6).mid(1, 7), (QStringList{"P1", "P2", "P3", "80%", "Exa.", "20%", "Quim."}));
        // Seven cells for each of three subjects. Every step is cut to two decimals: 7, 8 and 9.5
        // average 8.16, 80% of that is 6.52, 20% of 8.75 is 1.75, and together they make 8.27,
        // where the print shows the stored 7.50. For the third subject the 80% is 0 and the result
        // blank.
        EXPECT_EQ(
            detailed.row(7).mid(1, 21),
            (QStringList{"7",   "8",    "9.5", "6.52", "8.75", "1.75", "8.27", "6.5", "7.1", "6.9", "5.46",
                         "7.2", "1.44", "6.9", "7",    "8",    "0",    "0",    "8",   "1.6", ""}));
        // H and O hold the quimestre grades of the first two subjects: 8.27 keeps the default
        // colour and 6.9, below 7, is red.
        EXPECT_EQ(detailed.cell("H7").colour + u'|' + detailed.cell("O7").colour, "|FF0000");
        EXPECT_TRUE(detailed.cell("O7").bold && detailed.cell("H6").bold);
        EXPECT_EQ(detailed.cell("H7").format + detailed.cell("R7").format, "##.00##.##");

        const SavedWorkbook summary = exported(screen, "Enviar a Excel Resumido");
        EXPECT_EQ(summary.row(7).mid(1, 15),
                  (QStringList{"8.16", "6.52", "8.75", "1.75", "8.27", "6.83", "5.46", "7.2", "1.44", "6.9",
                               "", "0", "8", "1.6", ""}));
        EXPECT_EQ(summary["F3"] + u'|' + summary.cell("A5").colour, "1er. Quimestre|");

        const SavedWorkbook grades = exported(screen, "Enviar a Excel Promedio");
        EXPECT_EQ(grades.row(4).mid(1, 2), (QStringList{"Lengua Y Literatura", "Matemática"}));
        // The missing result is a 0 here, and red, where the two longer exports leave it blank.
        EXPECT_EQ(grades.row(7).mid(1, 3), (QStringList{"8.27", "6.9", "0"}));
        EXPECT_EQ(grades.cell("C7").colour + grades.cell("D7").colour + u'|' + grades.cell("B7").colour,
                  "FF0000FF0000|");

        screen.click("Promedio Quim.");
        EXPECT_FALSE(screen.isEnabled("Enviar a Excel Resumido")
                     || screen.isEnabled("Enviar a Excel Detallado"));
        const SavedWorkbook year = exported(screen, "Enviar a Excel 1Q 2Q Pro");
        EXPECT_EQ(year["F3"], "Promedio de Quimestres");
        EXPECT_EQ(year.row(6).mid(1, 3), (QStringList{"1.Q.", "2.Q.", "Prom."}));
        // These means rest on the stored grades, not the worked-out ones, and are cut as well:
        // 8.25 and 9.1 give 8.675, shown as 8.67.
        EXPECT_EQ(year.row(7).mid(1, 9),
                  (QStringList{"7.5", "8", "7.75", "8.25", "9.1", "8.67", "9.1", "6.55", "7.82"}));
        EXPECT_EQ(year.row(8).mid(1, 3), (QStringList{"6", "7", "6.5"}));
        EXPECT_EQ(year.cell("D8").colour + u'|' + year.cell("G8").colour, "FF0000|")
            << "a missing mean is not red";
        EXPECT_TRUE(year.merges().contains("B4:D4"));
        EXPECT_EQ(exported(screen, "Enviar a Excel Promedio").cell("E8").colour, "FF0000") << "nor here a 0";
    });
    choose("LISTADOS", "Juntas de Curso Quimestre");
}

} // namespace
} // namespace tavorin
