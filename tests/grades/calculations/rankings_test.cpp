/*
 * Checks the rankings of best averages, best graduates and flag bearers against results worked out
 * by hand. The Rankings fixture fills student and grade records and mostly calls the ranking
 * functions directly on the data folder, to pin order, arithmetic and rounding. The RankingScreens
 * fixture, like the flag bearers' desktop test, goes through menus, screens, printed lists and
 * saved workbooks instead. There an expected message, form or print is announced before the click
 * that causes it, and a calculation comes before printing or sending to Excel. Student codes
 * follow the order of creation, so moving a student call can change how ties fall.
 */
#include "core/rules/tables/grade_records.h"
#include "core/rules/tables/students.h"
#include "core/rules/work_files.h"
#include "grades/calculations/rules/rankings.h"
#include "support/gradebook.h"
#include "support/printed.h"
#include "support/saved_workbook.h"

namespace tavorin {
namespace {

using namespace estno;

// Takes the list by value and removes each entry whose field has the same key, so the caller's
// list stays whole and a student can be made with one year never filled in.
FieldValues without(FieldValues values, const AnyField& field)
{
    std::erase_if(values, [&](const auto& value) { return value.first.key == field.key; });
    return values;
}

class Rankings : public Gradebook {
protected:
    // Flattens a ranking to lines of name and average, in ranked order. Five decimals are printed
    // even for a whole average, as in "SOFÍA 0.00000", so expected texts must carry them too.
    QStringList bestAverages(RankedMoment moment)
    {
        const Ranking ranking = rankBestAverages(run.folder, run.campus.cod_ext, moment, progress);
        QStringList rows;
        for (const Record& row : ranked(ranking.table, mejpro::aprov))
            rows << row[nombres] + ' ' + row.value(mejpro::aprov).number().toString(5);
        return rows;
    }

    // The nine basic averages, 9.00 but for the last ones given.
    FieldValues basicYears(std::vector<Grade> last = {})
    {
        FieldValues values;
        for (int year = 0; year < 9; ++year) {
            // The grades given replace the tail of the nine: with one grade, year >= 9 - 1 holds
            // for year 8 alone, and last[8 - (9 - 1)] is last[0]. An empty list leaves all nine at
            // 9.00.
            const Grade grade =
                year >= 9 - static_cast<int>(last.size()) ? last[year - (9 - last.size())] : 9_grade;
            // Years 0 to 5 go to pri_1(2) to pri_1(7), and years 6 to 8 to nota_1(1) to nota_1(3).
            values.push_back({year < 6 ? AnyField{pri_1(year + 2)} : AnyField{nota_1(year - 5)}, grade});
        }
        return values;
    }
};

// ANA, LUIS and EVA are created in that order and tie at 7.20, so they come out as EVA, LUIS, ANA.
// SOFÍA, in P3A without a subject, is ranked at zero, whereas RITA in P1A is not listed.
TEST_F(Rankings, TheBestAveragesCountEverySubjectAndRankTiesByTheLaterCode)
{
    const Record ana = student("B1A", {{nombres, "ANA"}});
    // Nine subjects at 8.00 and a tenth at zero give 72 / 10 = 7.20 for the year, so an ungraded
    // subject still counts in the divisor. In nota1 all ten are 8.00, and so is the first average.
    for (int subject = 1; subject <= 10; ++subject)
        grades(ana, QString{"B1 %1"}.arg(subject, 2, 10, QChar{'0'}),
               {{mates::pro_def, subject == 10 ? Grade{} : 8_grade}, {mates::nota1, 8_grade}});
    // These two tens must stay out of the mean: with the subject marked in cuan and the component
    // marked in subg, the year would rise to 92 / 12 = 7.67.
    grades(ana, "B1 11", {{mates::pro_def, 10_grade}, {mates::cuan, "S"}});
    grades(ana, "B1 04A1", {{mates::pro_def, 10_grade}, {mates::subg, "P1"}});
    const Record luis = student("D3A", {{nombres, "LUIS"}});
    // The final average comes from pro_def, 7.20 three times, while Both works from nota1 and
    // nota2. The two are set apart here so that neither can stand in for the other.
    for (const auto& [code, first, second] :
         {std::tuple{"D3 01", 9_grade, 8_grade}, {"D3 02", 8_grade, 9_grade}, {"D3 03", 0_grade, 8_grade}})
        grades(luis, code, {{mates::nota1, first}, {mates::nota2, second}, {mates::pro_def, 7.2_grade}});
    const Record eva = student("P2A", {{nombres, "EVA"}});
    grades(eva, "P2 01", {{mates::pro_def, 7.2_grade}});
    student("P1A", {{nombres, "RITA"}});
    student("P3A", {{nombres, "SOFÍA"}});

    EXPECT_EQ(bestAverages(RankedMoment::Final),
              (QStringList{"EVA 7.20000", "LUIS 7.20000", "ANA 7.20000", "SOFÍA 0.00000"}));
    // 8.50 + 8.50 + 4.00, over three.
    EXPECT_EQ(bestAverages(RankedMoment::Both).value(0), "LUIS 7.00000");
    EXPECT_EQ(bestAverages(RankedMoment::First).value(0), "ANA 8.00000");
}

TEST_F(Rankings, AMeanIsKeptToFiveDecimals)
{
    const Record ana = student("B1A");
    // 26 / 3 is 8.666..., so the expected 8.66667 shows the fifth decimal rounded up. The
    // graduates' ranking below drops the decimals it does not keep.
    for (const auto& [code, grade] : {std::pair{"B1 01", 9_grade}, {"B1 02", 9_grade}, {"B1 03", 8_grade}})
        grades(ana, code, {{mates::pro_def, grade}});
    const Ranking ranking = rankBestAverages(run.folder, run.campus.cod_ext, RankedMoment::Final, progress);
    EXPECT_EQ(View{ranking.table}.at(0).value(mejpro::aprov).number(), 8.66667_dec);
}

// Each share is cut to two decimals before the shares are added. For the first student, 81 / 9 =
// 9.00 gives 3.60, (9.50 + 9.20 + 9.35) / 3 = 9.35 gives 3.74, and tenths of nota6 and pro_gra
// give 0.90 and 0.85, so not_def is 9.09. tot adds the same four figures unweighted: 9.00 + 9.35 +
// 9.00 + 8.50 = 35.85.
TEST_F(Rankings, TheBestGraduateScoresEachShareOnItsOwn)
{
    const FieldValues bachillerato{{nota_1(4), 9.5_grade},
                                   {nota_1(5), 9.2_grade},
                                   {aprov, 9.35_grade},
                                   {nota6, 9_grade},
                                   {pro_gra, 8.5_grade}};
    student("D3A", basicYears() + bachillerato);
    // Here the cutting shows: 80 / 9 = 8.888 becomes 8.88, its 40 %, 3.552, becomes 3.55, and a
    // tenth of 9.35 becomes 0.93. With no later grades to add, 3.55 + 0.93 = 4.48.
    student("D3A", basicYears({8_grade}) + FieldValues{{nota6, 9.35_grade}});
    // With one basic year missing the sum stays 0, and the average 8.10 and share 3.24 already on
    // record are kept instead of being worked out from the other eight years.
    student("D3B",
            without(basicYears(), pri_1(4)) + FieldValues{{pro_basi, 8.1_grade}, {pro_basi40, 3.24_grade}});
    const BestGraduates best = rankBestGraduates(run.folder);
    EXPECT_TRUE(best.stoppedAt.isNull());
    const Fields shown{mejba::tot_basi, pro_basi,   pro_basi40, pro_bach, pro_bach40,
                       not_prac10,      not_grad10, mejba::tot, not_def};
    const View rows{best.table};
    EXPECT_EQ(held(rows.at(0), shown), "81 9 3.6 9.35 3.74 0.9 0.85 35.85 9.09");
    EXPECT_EQ(held(rows.at(1), shown), "80 8.88 3.55 0 0 0.93 0 18.23 4.48");
    EXPECT_EQ(held(rows.at(2), shown), "0 8.1 3.24 0 0 0 0 8.1 3.24");

    // The 13.00 falls in nota_1(3). The earlier run left stoppedAt null and this one sets it to
    // "C", so the field tells a ranking that was stopped from a full one.
    student("D3C", basicYears({13_grade}));
    EXPECT_EQ(rankBestGraduates(run.folder).stoppedAt, "C");
}

TEST_F(Rankings, TheFlagBearersSumIsRoundedToItsDecimals)
{
    // The five nota_1 years add up to 47.10. FromEighth must leave out the 9.00 of pri_1(2), and
    // FromSecond takes it in for 56.10.
    const FieldValues years{{nota_1(1), 9.5_grade}, {nota_1(2), 9.25_grade}, {nota_1(3), 9.8_grade},
                            {nota_1(4), 9.1_grade}, {nota_1(5), 9.45_grade}, {pri_1(2), 9_grade}};
    student("D3A", years);
    for (const auto& [decimals, sum] : {std::pair{3, "47.100"}, {2, "47.10"}, {1, "47.1"}, {0, "47"}}) {
        const Table ranking = rankFlagBearers(run.folder, FlagBearerYears::FromEighth, "", decimals);
        // The column is found by name at run time. Comparing texts keeps the trailing zeros, so
        // "47.100" and "47.1" are told apart though the numbers are equal.
        EXPECT_EQ(View{ranking}.at(0).value(*ranking.field(u"nota6")).number().toString(decimals), sum);
    }
    const Table eleven = rankFlagBearers(run.folder, FlagBearerYears::FromSecond, "", 4);
    EXPECT_EQ(View{eleven}.at(0).value(*eleven.field(u"nota6")).number(), 56.1_dec);
}

TEST_F(Rankings, TheFlagBearersOfADesktopOutliveAnotherDesktopsWork)
{
    const FieldValues years{{nota_1(1), 9.5_grade},
                            {nota_1(2), 9.25_grade},
                            {nota_1(3), 9.8_grade},
                            {nota_1(4), 9.1_grade},
                            {nota_1(5), 9.45_grade}};
    // ANA and LUIS have the same five grades, 47.10 in all, and LUIS, created second, comes first.
    // ANA is marked in reti and is ranked all the same.
    student("D3A", years + FieldValues{{nombres, "ANA"}, {reti, "S"}});
    student("D3B", years + FieldValues{{nombres, "LUIS"}});
    student("D3A", {{nombres, "EVA"}, {nota_1(1), 9_grade}});
    addLayouts(run, {"abande"});

    choose("LISTADOS", "Abanderados");
    Screen screen = user.modeless("abande");
    EXPECT_FALSE(screen.isEnabled(" Imprimir"));
    // The message and the preview are both announced beforehand because the one click on Calcular
    // brings them up. Printing is closed until then.
    user.expectMessage("Ok!  Calculado");
    const Printed preview = expectPreview(user, "abande");
    screen.click("Calcular");
    EXPECT_TRUE(preview.shows({"1 2026-0002 ", "LUIS", "47.10", "2 2026-0001", "ANA", "3 ", "EVA", "9.00"}));

    // Another desktop works out its own ranking and leaves, deleting the files of the rankings.
    struct Run other {
        // The struct keyword is needed for this type: inside a test body, plain Run finds the
        // member function of testing::Test first.
        user, path()
    };
    rankFlagBearers(other.folder, FlagBearerYears::FromSecond, "", 2);
    removeRankingTables(other);

    // The limit of two applies to the printed list. The sheet further down takes no notice of it:
    // with the first student in row 5, a last row of 7 means that all three were written.
    screen.fill("Cantidad de alumnos a Imprimir", "2");
    const Printed printed = expectPrint(user, "abande");
    screen.click(" Imprimir");
    EXPECT_TRUE(printed.shows({"LUIS", "ANA", "Total de estudiantes: 2"}));
    screen.click("enviar Excel");
    const SavedWorkbook sheet{user.opened.value(0)};
    EXPECT_EQ(sheet.row(5).join(u'|'), "1|2026-0002|MORA VERA LUIS|9.5|9.25|9.8|9.1|9.45|47.1|9.42|B");
    EXPECT_EQ(sheet.lastRow(), 7);
    EXPECT_FALSE(screen.isEnabled(" Imprimir#2"));
    screen.click("Salir");
}

} // namespace
} // namespace tavorin

namespace tavorin {
namespace {

using namespace estno;

class RankingScreens : public Gradebook {
protected:
    // The best graduates' screen, opened from the menu and calculated.
    Screen calculatedBestGraduates()
    {
        choose("LISTADOS", "Mejor Bachiller");
        Screen screen = user.modeless("mej_bach");
        EXPECT_FALSE(screen.isEnabled("Mejor Bachiller"));
        user.expectMessage("Ok!  Calculado");
        screen.click("Calcular Truncar");
        return screen;
    }
};

TEST_F(RankingScreens, TheBestAveragesOfACourseOrOfTheSchool)
{
    for (const auto& [placement, name, grade] : {std::tuple{"B1A", "ANA", 8.5_grade},
                                                 {"B1B", "LUIS", 9_grade},
                                                 {"D2A", "EVA", 9.5_grade},
                                                 {"B1A", "IVO", 7_grade}}) {
        const Record one = student(placement, {{nombres, name}});
        // left(2) turns the placement B1A into the course B1, so the subject is "B1 01". With a
        // single subject, its grade is also the student's average.
        grades(one, QString{placement}.left(2) + " 01", {{mates::pro_def, grade}, {mates::nota1, grade}});
    }
    addLayouts(run, {"mej_pro1"});
    // This script runs inside the form that the choose call at the end opens, so whatever it uses
    // has to be set up before that call.
    user.expectForm("mej_pro", [&](Screen& screen) {
        EXPECT_FALSE(screen.isEnabled(" Imprimir"));
        screen.click("heading"); // nothing to empty yet
        screen.click("Nota Final");
        user.expectMessage("Ok!  Calculado");
        screen.click("Calcular");

        const Printed school = expectPrint(user, "mej_pro1");
        screen.click(" Imprimir");
        EXPECT_TRUE(school.shows({"Mejor promedio del Plantel  Nota Definitiva (aprovechamiento)", "EVA",
                                  "9.50000", "LUIS", "9.00000", "ANA", "IVO", "Total de estudiantes: 4"}));

        // B1A holds ANA with 8.50 and IVO with 7.00, and the limit of one leaves ANA. Calcular is
        // not clicked again between the school's list and the course's.
        screen.click("8vo. (B1)").click("Escoger paralelo").type("A\t").fill("Nro. de Alumnos", "1");
        const Printed course = expectPrint(user, "mej_pro1");
        screen.click(" Imprimir");
        EXPECT_TRUE(course.shows({"Octavo", "ANA", "8.50000", "Total de estudiantes: 1"}));
        // Once there is a ranking, the same click empties it, and a list still prints, with a
        // total of 0.
        screen.click("heading");
        const Printed emptied = expectPrint(user, "mej_pro1");
        screen.click(" Imprimir");
        EXPECT_TRUE(emptied.has("Total de estudiantes: 0"));
    });
    choose("LISTADOS", "Mejores Promedios");
}

// Rows 3 to 100 of the sheet: 98 students, and the screen stays open for the next ones.
TEST_F(RankingScreens, TheBestGraduatesSheetStopsAtNinetyEightStudents)
{
    // The first student's years differ from column to column, so a swapped column would show:
    // pri_1 gives 9.10 to 9.60 and nota_1 gives 8.10 to 8.30, 80.70 together.
    FieldValues years{{nota_1(4), 9.5_grade}, {nota_1(5), 9.2_grade}, {aprov, 9.35_grade},
                      {nota6, 9_grade},       {pro_gra, 8.5_grade},   {nombres, "ALUMNO 001"}};
    for (int grade = 2; grade <= 7; ++grade)
        years.push_back({pri_1(grade), Grade::fromHundredths(890 + 10 * grade)});
    for (int year = 1; year <= 3; ++year)
        years.push_back({nota_1(year), Grade::fromHundredths(800 + 10 * year)});
    student("D3AA", years);
    // Names are padded to three digits so that order by name is also order by number. These 119
    // students have no grades and tie at zero.
    for (int i = 2; i <= 120; ++i)
        student("D3AA", {{nombres, "ALUMNO " + QString::number(i).rightJustified(3, u'0')}});

    Screen screen = calculatedBestGraduates();
    screen.click("Enviar a Excel");
    EXPECT_TRUE(user.hasModeless("mej_bach"));
    ASSERT_EQ(user.opened.size(), 1);
    const SavedWorkbook sheet{user.opened.value(0)};

    // Positions count from 0, so 22 is column W, where the headings of the weighted shares begin.
    // Nothing stands to its left in row 1.
    EXPECT_EQ(sheet.row(1).mid(22).join(u'|'), "Basic.|Bachi.|Tesis|Ineval|Nota");
    EXPECT_EQ(sheet.row(1).mid(0, 22).join(""), "");
    EXPECT_EQ(
        sheet.row(2),
        (QStringList{"Código", "Apellidos", "Nombres", "C-E-P", "2do.", "3ro.",  "4to.", "5to.", "6to.",
                     "7mo.",   "8vo.",      "9no.",    "10mo.", "Suma", "Prom.", "1ro.", "2do.", "3ro.",
                     "Prom.",  "Tesis",     "Ineval",  "Suma",  "40%",  "40%",   "10%",  "10%",  "Defin."}));
    // 80.70 over nine is 8.96, whose 40 % is 3.58; (9.50 + 9.20 + 9.35) / 3 is 9.35, and 3.74;
    // 3.58 + 3.74 + 0.90 + 0.85 = 9.07; 8.96 + 9.35 + 9.00 + 8.50 = 35.81.
    EXPECT_EQ(sheet.row(3).join(u'|'),
              "2026-0001|MORA VERA|ALUMNO 001|D3AA|9.1|9.2|9.3|9.4|9.5|9.6|8.1|8.2|8.3|"
              "80.7|8.96|9.5|9.2|9.35|9.35|9|8.5|35.81|3.58|3.74|0.9|0.85|9.07");
    // Equal scores come in the reverse of the ranking's order, which is by names; a zero is an empty cell.
    EXPECT_EQ(sheet.row(4).join(u'|'), "2026-0120|MORA VERA|ALUMNO 120|D3AA");
    // From row 4 the ties run down from 120, so row r holds number 124 - r. Row 100 holds 24, and
    // the 22 students from 2 to 23 are left for later.
    EXPECT_EQ(sheet.row(100).join(u'|'), "2026-0024|MORA VERA|ALUMNO 024|D3AA");
    EXPECT_EQ(sheet.lastRow(), 100);

    for (const char* address : {"W1", "AA1", "A2", "AA2"}) {
        EXPECT_TRUE(sheet.cell(address).bold) << address;
        EXPECT_EQ(sheet.cell(address).colour, "FF0000") << address;
    }
    // The two averages, in O and S, are blue like the shares and the final grade checked here,
    // while the sums in N and V carry no colour.
    for (const char* address : {"O3", "S3", "W3", "Z3", "AA3"})
        EXPECT_EQ(sheet.cell(address).colour, "0000FF") << address;
    EXPECT_EQ(sheet.cell("N3").colour + sheet.cell("V3").colour, "");
    EXPECT_EQ((QList<int>{sheet.width("A"), sheet.width("B"), sheet.width("C"), sheet.width("D"),
                          sheet.width("AB")}),
              (QList<int>{10, 25, 25, 6, 6}));
    screen.click("Salir");
}

TEST_F(RankingScreens, TheBestGraduatesSheetOfAShorterListClosesTheScreen)
{
    student("D3AA", {{aprov, 9_grade}});
    student("D3AB");
    // Two students fill rows 3 and 4, so nothing is left over for another sheet and the click
    // closes the screen.
    Screen screen = calculatedBestGraduates();
    screen.click("Enviar a Excel");
    EXPECT_FALSE(user.hasModeless("mej_bach"));
    EXPECT_EQ(SavedWorkbook{user.opened.value(0)}.lastRow(), 4);
}

TEST_F(RankingScreens, TheBestGraduatesAndTheirSheets)
{
    FieldValues years{{nota_1(4), 9.5_grade},
                      {nota_1(5), 9.2_grade},
                      {aprov, 9.35_grade},
                      {nota6, 9_grade},
                      {pro_gra, 8.5_grade}};
    for (int grade = 2; grade <= 7; ++grade)
        years.push_back({pri_1(grade), 9_grade});
    for (int year = 1; year <= 3; ++year)
        years.push_back({nota_1(year), 9_grade});
    // Eight equal students go to D3AA and the ninth to D3BA. All nine end with 9.09, so the order
    // among them rests on the tie rule alone.
    for (int i = 0; i < 9; ++i)
        student(i < 8 ? "D3AA" : "D3BA", years + FieldValues{{nombres, QString{"ALUMNO %1"}.arg(i + 1)}});
    student("D3BA", {{nombres, "SIN NOTAS"}});
    addLayouts(run, {"mej_bac*"});

    Screen screen = calculatedBestGraduates();

    const Printed bySpecialty = expectPrint(user, "mej_bac1");
    screen.click("Mejor Bachiller x Esp.");
    // Each group is cut at seven: of the eight tied in D3AA, ALUMNO 8 to ALUMNO 2 are printed, and
    // ALUMNO 1, last in the reversed order, drops out.
    EXPECT_TRUE(bySpecialty.shows({"ALUMNO 9", "SIN NOTAS", "Total de estudiantes: 2", "ALUMNO 8", "ALUMNO 2",
                                   "Total de estudiantes: 7"}));
    EXPECT_FALSE(bySpecialty.has("ALUMNO 1 "));

    const Printed best = expectPrint(user, "mej_bac");
    screen.click("Mejor Bachiller");
    EXPECT_TRUE(best.shows({"ALUMNO 9", "9.09", "Total de estudiantes: 10"}));

    // #2 picks the second control with this caption. Its sheet leaves row 4 blank after the first
    // student and goes on in row 5, whereas the first button's sheet has no such gap.
    screen.click("Enviar a Excel#2");
    EXPECT_FALSE(user.hasModeless("mej_bach"));
    const SavedWorkbook sheet{user.opened.value(0)};
    EXPECT_EQ(sheet.row(2).value(26), "Defin.");
    EXPECT_EQ(sheet.row(3).join(u'|'),
              "2026-0009|MORA VERA|ALUMNO "
              "9|D3BA|9|9|9|9|9|9|9|9|9|81|9|9.5|9.2|9.35|9.35|9|8.5|35.85|3.6|3.74|0.9|0.85|9.09");
    EXPECT_EQ(sheet.row(4).join(u'|'), "");
    EXPECT_EQ(sheet.row(5).value(2), "ALUMNO 8");
    EXPECT_EQ(sheet.lastRow(), 12);
}

} // namespace
} // namespace tavorin
