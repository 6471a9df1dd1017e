/*
 * Checks the averages listing from three sides: the workbook exported from its form, the
 * performance bands that the form edits and saves, and the sheet built directly from a board
 * without a form. Averages are written as spreadsheet formulas, so the expected cells hold formula
 * text whose column letters depend on how many basic subjects the course has. The school and its
 * grades come from BoardSchool.
 */
#include "core/rules/memory_files.h"
#include "core/rules/tables/grade_records.h"
#include "listings/board_school.h"
#include "listings/rules/averages_board.h"

namespace tavorin {
namespace {

class Averages : public BoardSchool {};

TEST_F(Averages, TheSheetAveragesEachStudentAndSubjectAndCountsTheBands)
{
    user.expectForm("lis_promedios", [&](Screen& screen) {
        screen.click("Enviar a Excel Promedio");
        const SavedWorkbook sheet = lastWorkbook("lis_promedios");
        EXPECT_EQ(sheet["F2"] + u'|' + sheet["F3"], "Año Lectivo: 2026-2027|1er. Quimestre");
        EXPECT_EQ(sheet.row(4).mid(1),
                  (QStringList{"APELLIDOS/NOMBRES", "Lengua Y Literatura", "Matemática", "Ciencias Naturales",
                               "(*) Proyectos Escolares", "PROMEDIO BÁSICAS", "PROMEDIO GENERAL"}));
        EXPECT_EQ(sheet.cell("H4").colour + u'|' + QString::number(sheet.cell("C4").rotation), "FF0000|90");
        // EVA lacks MATEMÁTICA and her project has no quimestre grade: both count as 0.
        EXPECT_EQ(sheet.row(6), (QStringList{"1", "ANDRADE ANA", "7.5", "8.25", "9.1", "9", "=AVERAGE(C6:F6)",
                                             "=AVERAGE(C6,D6,E6,F6)"}));
        EXPECT_EQ(sheet.row(7).mid(2, 4), (QStringList{"6", "0", "8", "0"}));
        EXPECT_EQ(sheet.row(8).mid(1),
                  (QStringList{"PROMEDIO POR MATERIA", "=AVERAGE(C6:C7)", "=AVERAGE(D6:D7)",
                               "=AVERAGE(E6:E7)", "=AVERAGE(F6:F7)", "=AVERAGE(C8:F8)"}));
        EXPECT_EQ(sheet.cell("B8").align + sheet.cell("B8").colour, "rightFF0000");
        EXPECT_EQ(sheet.column("B", 9),
                  (QStringList{"ALTO RIESGO (4 - 6.99) Nro.", "POCO ACEPTABLE (7 - 8.49) Nro.",
                               "ACEPTABLE (8.5 - 9) Nro.", "MUY ACEPTABLE (9.01 - 9.49) Nro.",
                               "ÓPTIMO (9.5 - 10) Nro.", "", "ALTO RIESGO (4 - 6.99) en %",
                               "POCO ACEPTABLE (7 - 8.49) en %", "ACEPTABLE (8.5 - 9) en %",
                               "MUY ACEPTABLE (9.01 - 9.49) en %", "ÓPTIMO (9.5 - 10) en %"}));
        // The grades are 7.5 and 6, one in each of the first two bands, so each is 50 % of two
        // students. The double space is the empty row between counts and percentages.
        EXPECT_EQ(sheet.column("C", 9).join(u' '), "1 1 0 0 0  50 50 0 0 0");
        // Here 9.1 falls in the fourth band and 8 in the second.
        EXPECT_EQ(sheet.column("E", 9).join(u' '), "0 1 0 1 0  0 50 0 50 0");
        // The 0 in D7 has the format ##.##, while a grade such as 7.5 has ##.00 and the average
        // three decimals.
        EXPECT_EQ(sheet.cell("H6").format + u'|' + sheet.cell("C6").format + sheet.cell("D7").format,
                  "##.000|##.00##.##");

        // A band moved so that it overlaps the next counts ANA's 7.50 in both, and holds until closing.
        screen.fill("li_pr_a2", "7.50").click("3er. Parcial#2").click("Enviar a Excel Promedio");
        const SavedWorkbook moved = lastWorkbook("lis_promedios banda");
        EXPECT_EQ(moved["F3"], "2do. Quimestre 3er. Parcial");
        EXPECT_EQ(moved["B9"], "ALTO RIESGO (4 - 7.5) Nro.");
    });
    choose("LISTADOS", "Listado de Promedios");
    // The form was closed without a click on grabar, so the file still gives the first band its
    // upper limit of 6.99.
    EXPECT_EQ(PerformanceBands::load(run.folder.path()).bands[0].to, 6.99_grade) << "not saved";
}

TEST_F(Averages, BandsAreSavedAsTypedAndTheBasicSubjectsMoveTheSheetByCourse)
{
    // The 0 becomes the lower limit of the last band and is stored although it then overlaps the
    // other four.
    user.expectForm("lis_promedios", [&](Screen& screen) { screen.fill("li_pr_o1", "0").click("grabar"); });
    choose("LISTADOS", "Listado de Promedios");
    EXPECT_EQ(PerformanceBands::load(run.folder.path()).bands[4].from, Grade{});

    for (const auto& [course, basics] :
         {std::pair{"P2", 3}, {"P3", 3}, {"P4", 4}, {"B3", 4}, {"D1", 0}, {"I2", 0}})
        EXPECT_EQ(basicSubjects(course), basics) << course;
    PerformanceBands bands;
    // The second band now runs from 6 to 8.49 and the first still from 4 to 6.99, so 6.5 belongs
    // to both. 3.99 lies below the lowest band, and 9 shows that an upper limit belongs to its
    // band.
    bands.bands[1].from = 6_grade;
    EXPECT_EQ(bandsOf(bands, 6.5_grade), (std::vector<int>{0, 1}));
    EXPECT_EQ(bandsOf(bands, 3.99_grade), (std::vector<int>{}));
    EXPECT_EQ(bandsOf(bands, 9_grade), (std::vector<int>{2}));
}

TEST_F(Averages, InTheSecondGradeTheBasicSubjectsMoveTheYearAndTheFormulasOneColumnOn)
{
    // P2 has three basic subjects. Their average takes column F, directly after them, and pushes
    // the fourth subject to G.
    std::vector<Record> subjects;
    for (const char* code : {"P2 01", "P2 02", "P2 03", "P2 04"})
        subjects.push_back(addSubject(code, "MATERIA"));
    const Record pupil = addStudent("ZAMORA", "LIA", "P2A");
    for (const Record& subject : subjects)
        addGrades(pupil, subject, {{mates::nota1, 8_grade}});
    const ClassBoard board =
        buildBoard(run, averagesBoard("P2", "A"), [](const Record&, const Record&) { return true; });
    averagesSheet(run, board, Period::exam(Quimestre::First), PerformanceBands{})
        .save(path("promedios.xlsx"));
    const SavedWorkbook sheet{path("promedios.xlsx")};
    EXPECT_EQ(sheet["F2"] + u'|' + sheet["G2"].left(12) + u'|' + sheet["G3"], "|Año Lectivo:|1er. Quimestre");
    // The general average names G6 and leaves out F6; a range from C6 to G6 would count the basic
    // average as if it were a subject.
    EXPECT_EQ(sheet.row(6).mid(2),
              (QStringList{"8", "8", "8", "=AVERAGE(C6:E6)", "8", "=AVERAGE(C6,D6,E6,G6)"}));
    EXPECT_EQ(sheet["F4"] + u'|' + sheet["H4"], "PROMEDIO BÁSICAS|PROMEDIO GENERAL");
    EXPECT_EQ(sheet["G7"] + u'|' + sheet["F7"], "=AVERAGE(G6:G6)|=AVERAGE(C7:E7)");
}

} // namespace
} // namespace tavorin
