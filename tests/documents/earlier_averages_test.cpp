/*
 * Checks the screens that keep averages from earlier years: typing and converting them, importing
 * them from last year's folder, exporting workbooks and filling the primary and participation
 * screens. Students are added first, a script then works through the open screen, and the same
 * records are read again after it closes to see what was stored. An average is held as recorded,
 * in nota or pri, and on ten points, in nota_1 or pri_1. Workbooks are read from user.opened in
 * the order of the clicks that made them.
 */
#include "core/rules/tables/students.h"
#include "documents/rules/earlier_averages.h"
#include "grades/calculations/rules/graduation_scores.h"
#include "platform/base/files.h"
#include "support/gradebook.h"
#include "support/printed.h"
#include "support/saved_workbook.h"

namespace tavorin {
namespace {

using namespace estno;

TEST(TenPoints, AnAverageAboveTenWasOnTwentyAndIsHalvedCutAndRaisedToSeven)
{
    // 15.37 halves to 7.685 and is cut, not rounded, to 7.68; 13 halves to 6.5 and is raised to 7.
    // The limit lies just above ten: 10 stays, while 10.01 is halved to 5.005 and raised to 7. An
    // empty grade stays empty.
    const std::vector<std::pair<Grade, Grade>> cases{
        {15.37_grade, 7.68_grade}, {13_grade, 7_grade},  {10.01_grade, 7_grade},   {19.99_grade, 9.99_grade},
        {16.4_grade, 8.2_grade},   {10_grade, 10_grade}, {8.75_grade, 8.75_grade}, {Grade{}, Grade{}}};
    for (const auto& [recorded, onTen] : cases)
        EXPECT_EQ(tenPoint(recorded), onTen) << recorded.hundredths();
}

class EarlierAverages : public Gradebook {
protected:
    void open(const User::Script& script)
    {
        user.expectForm("f_p_an2", script);
        choose("ACADEMICO", "Promedios Anteriores");
    }

    // The tab ends the edit, so the converted value can be read from the row straight afterwards.
    static void tick(Screen& screen, const QString& box, int row, const QString& column, const QString& typed)
    {
        screen.click(box).clickCell(row, column).type(typed + "\t");
    }
};

TEST_F(EarlierAverages, AYearTypedInIsPutOnTenPointsAndTheButtonsConvertTheWholeList)
{
    // The index counts years from eighth grade: 1 is 8vo., 2 is 9no. and 5 is 2do. of the upper
    // course. ANDRADE starts with a converted value of 9 that does not follow from 16.4, to show
    // that the button replaces it.
    const Record ana = addStudent("ANDRADE", "ANA", "D3A", {{nota(2), 16.4_grade}, {nota_1(2), 9_grade}});
    const Record luis = addStudent("BRAVO", "LUIS", "D3A", {{nota(2), 8.75_grade}});
    const Record other = addStudent("CANO", "EVA", "D3B", {{nota(2), 14_grade}});
    addStudent("DÍAZ", "IVO", "D2A");

    open([&](Screen& screen) {
        // The list opens on every parallel of D3, which leaves out only the D2A student; Filtrar
        // then narrows it to parallel A.
        EXPECT_EQ(screen.rows(), 3);
        EXPECT_TRUE(screen.shows("Tercer Curso de Bachillerato"));
        screen.click("Filtrar");
        EXPECT_EQ(screen.cells("Apellidos / Nombres"), (QStringList{"ANDRADE ANA", "BRAVO LUIS"}));
        EXPECT_TRUE(screen.shows("\"A\""));

        tick(screen, "8vo.", 0, "8vo.", "15.37");
        EXPECT_EQ(screen.cell(0, "8./10"), "7.68");
        EXPECT_EQ(screen.paper(0, "8vo."), QColor(180, 225, 225));
        EXPECT_EQ(screen.paper(0, "9no."), QColor(0xe4, 0xe7, 0xe7));
        EXPECT_EQ(screen.paper(1, "Alfab."), QColor(250, 224, 192));

        user.expectQuestion("Seguro de Dividir 9no para 2 ?", Answer::Yes);
        screen.click("9no");
        screen.click("Salir");
    });
    EXPECT_EQ(ana[nota(1)], 15.37_grade);
    // 16.4 becomes 8.2 and replaces the 9, and 8.75 is copied unchanged. CANO of parallel B was
    // not in the filtered list, so the conversion must not have touched her.
    EXPECT_EQ(ana[nota_1(2)], 8.2_grade);
    EXPECT_EQ(luis[nota_1(2)], 8.75_grade);
    EXPECT_EQ(other[nota_1(2)], Grade{});
}

TEST_F(EarlierAverages, TheImportAsksForEachChangedAverageOfTheSameStudent)
{
    const Record ana = addStudent("ANDRADE", "ANA", "D3A", {{nota(4), 8_grade}});
    const Record luis = addStudent("BRAVO", "LUIS", "D3A");
    const Record eva = addStudent("CANO", "EVA", "D3A", {{nota(5), 9.1_grade}});
    const Record ivo = addStudent("DÍAZ", "IVO", "D3A");

    files::makeFolder(path("../2025"));
    DataFolder lastYear{path("../2025")};
    const Table earlier = lastYear.create("G_ESTNO", {num_mat, apellid, nombres, curso, paral, aprov});
    // Last year's course decides which average is filled: B3 goes to nota(3), D1 to nota(4) and D2
    // to nota(5). The first names are left empty on purpose of the check below, where ANA in the
    // question must come from this year's record.
    const auto before = [&](const Record& student, const QString& surname, const QString& course,
                            Grade average) {
        fill(earlier.append(), {{num_mat, student[num_mat]},
                                {apellid, surname},
                                {curso, course},
                                {paral, "B"},
                                {aprov, average}});
    };
    before(ana, "ANDRADE", "D1", 8.9_grade);
    before(luis, "BRAVO", "B3", 15.2_grade);
    before(eva, "CANO", "D2", 9.1_grade);     // already held
    before(ivo, "DÍAZ PÉREZ", "D1", 9_grade); // another surname

    open([&](Screen& screen) {
        screen.fill("Año Lectivo", path("../2025"));
        // After the general question just two students are asked about. CANO has the same average
        // already, and DÍAZ has the same number under another surname, so neither may raise a
        // question.
        user.expectQuestion("Seguro de importar promedios desde:\n" + path("../2025"), Answer::Yes);
        user.expectQuestion(QString{"ANDRADE"}.leftJustified(30) + "ANA\nCurso: D1B\nNota: 8.90",
                            Answer::Yes);
        user.expectQuestion("BRAVO", Answer::No);
        user.expectMessage("Fin de proceso");
        screen.click("Importar Promedios anteriores");

        // A folder without the student table is noticed only after the question has been answered
        // with yes.
        screen.fill("Año Lectivo", path("../2019"));
        user.expectQuestion("Seguro de importar", Answer::Yes);
        user.expectMessage("No encuentro base: " + path("../2019") + "/G_ESTNO");
        screen.click("Importar Promedios anteriores");
    });
    EXPECT_EQ(ana[nota(4)], 8.9_grade);
    // The import fills the recorded average alone; the one on ten points waits for a conversion.
    EXPECT_EQ(ana[nota_1(4)], Grade{});
    EXPECT_EQ(luis[nota(3)], Grade{});
    EXPECT_EQ(ivo[nota(4)], Grade{});
}

TEST_F(EarlierAverages, TheWorkbooksWriteEveryListedStudentWithIdentityNumbersAsText)
{
    FieldValues years{{cedula, "0102030405"}, {nota6, 9.35_grade}, {nota7, 8_grade}, {campo_a, "No cumplió"}};
    // Gives 3 for second grade up to 8 for seventh, so each primary column holds a different
    // number and a swapped column would show.
    for (int grade = 2; grade <= 7; ++grade)
        years.push_back({pri(grade), Grade{Decimal{grade + 1}}});
    for (int year = 1; year <= 5; ++year)
        years.push_back({nota(year), 9_grade});
    // The leading equals sign would make a spreadsheet read the name as a formula, so the cell
    // must be stored as text.
    addStudent("=ANDRADE", "ANA", "D3A", years);
    addStudent("BRAVO", "LUIS", "D3A", {{pri(3), 8_grade}, {pro_pri, 9_grade}, {nota(1), 9_grade}});

    open([&](Screen& screen) {
        screen.click("Filtrar");
        screen.click("enviar Excel desde 2do.").click("Ficha de Ingreso");
    });
    const SavedWorkbook fromSecond{user.opened.value(0)};
    EXPECT_EQ(fromSecond.cell("A5").kind, "text");
    // The sum is 3 + 4 + 5 + 6 + 7 + 8 + 5 * 9 = 78 over eleven years, and 78 / 11 = 7.0909 is cut
    // to 7.09.
    EXPECT_EQ(fromSecond.row(5).join(u'|'),
              "0102030405|2026-0001|=ANDRADE ANA|3|4|5|6|7|8|9|9|9|9|9|78|7.09|9.35|8|0");
    EXPECT_EQ(fromSecond.cell("C5").kind, "text");
    EXPECT_EQ(fromSecond["A3"], "Tercer Curso de Bachillerato Paralelo:A");

    const SavedWorkbook entry{user.opened.value(1)};
    EXPECT_EQ(entry.row(12).value(13), "Certificado");
    // Years without a grade still count in the divisor: 8 and 9 make 17, and 17 / 9 = 1.888 is cut
    // to 1.88. Missing primary grades stay blank, while later years print as 0.
    EXPECT_EQ(entry.row(14).join(u'|'), "2|BRAVO LUIS|||8|||||9|0|0|1.88||9|0|0|4.5|0|0|0|0|0");
    EXPECT_EQ(entry.cell("C13").text, "0102030405");
    EXPECT_EQ(entry.cell("X13").text, "No cumplió");
}

TEST_F(EarlierAverages, TheSheetsFromEighthGradeAndOfTheFieldOfActionCarryEveryColumn)
{
    run.settings.set(it::seccion, "MATUTINA");
    run.settings.save(run.folder);
    // 16.40 + 8.75 + 9.10 + 8.05 + 9.33 = 51.63, whose fifth is 10.326, cut to 10.32: the recorded
    // values are summed, one of them on twenty points.
    addStudent("ANDRADE", "ANA", "D3A",
               {{cedula, "0102030405"},
                {nota(1), 16.4_grade},
                {nota(2), 8.75_grade},
                {nota(3), 9.1_grade},
                {nota(4), 8.05_grade},
                {nota(5), 9.33_grade},
                {nota_1(1), 8.2_grade},
                {nota6, 9.35_grade},
                {nota8, 7.5_grade},
                {pro_gra, 8.47_grade},
                {campo_a, "Periodismo Comunitario"}});
    addStudent("BRAVO", "LUIS", "D3A", {{cedula, "0912345678"}});

    open([&](Screen& screen) {
        screen.click("Filtrar");
        screen.click("enviar Excel desde 8vo.").click("Campo de acción");
    });
    // Stops here if a workbook is missing, as the checks below have nothing to read without both.
    ASSERT_EQ(user.opened.size(), 2);

    const SavedWorkbook fromEighth{user.opened.value(0)};
    EXPECT_EQ(fromEighth["A1"], "COLEGIO DE PRUEBA");
    EXPECT_EQ(fromEighth["A2"], "Año Lectivo: 2026-2027          MATUTINA");
    EXPECT_EQ(fromEighth["A3"], "Tercer Curso de Bachillerato Paralelo:A");
    EXPECT_EQ(fromEighth.row(4),
              (QStringList{"Num_mat", "Apellidos / Nombres", "8vo.", "9no.", "10mo.", "1ro.", "2do.", "Suma",
                           "Prom.", "Tesis", "Alfa.", "Campo", "Ineval"}));
    EXPECT_EQ(fromEighth.row(5).join(u'|'),
              "2026-0001|ANDRADE ANA|16.4|8.75|9.1|8.05|9.33|51.63|10.32|9.35|0|7.5|8.47");
    EXPECT_EQ(fromEighth.row(6).join(u'|'), "2026-0002|BRAVO LUIS|0|0|0|0|0|0|0|0|0|0|0");
    EXPECT_EQ(fromEighth.lastRow(), 6);
    EXPECT_EQ(fromEighth.cell("A5").kind + fromEighth.cell("C5").kind + fromEighth.cell("I5").kind,
              "textnumbernumber");
    EXPECT_TRUE(fromEighth.cell("A1").bold && fromEighth.cell("M4").bold && !fromEighth.cell("A5").bold);
    EXPECT_EQ(fromEighth.width("B"), 35);
    EXPECT_EQ(fromEighth.width("C") + fromEighth.width("N"), 14);

    const SavedWorkbook field{user.opened.value(1)};
    EXPECT_EQ(field["A1"] + field["A2"], "");
    EXPECT_EQ(field["A3"], "Tercer Curso de Bachillerato Paralelo:A");
    // The heading stands in row 12 and the students follow from row 13, so the rows between it and
    // the class title must stay empty.
    for (int row = 4; row <= 11; ++row)
        EXPECT_TRUE(field.row(row).isEmpty()) << row;
    EXPECT_EQ(field.row(12), (QStringList{"Nº", "Apellidos / Nombres", "Nº de Ident.", "Tesis", "Alfa.",
                                          "Campo", "Ineval", "PARTICIPACION ESTUDIANTIL"}));
    EXPECT_EQ(field.row(13).join(u'|'), "1|ANDRADE ANA|0102030405|9.35|0|7.5|8.47|Periodismo Comunitario");
    // This row ends after seven values although the heading has eight, because BRAVO has no
    // participation field.
    EXPECT_EQ(field.row(14).join(u'|'), "2|BRAVO LUIS|0912345678|0|0|0|0");
    EXPECT_EQ(field.lastRow(), 14);
    EXPECT_EQ(field.cell("C13").kind + field.cell("A13").kind, "textnumber");
    for (const char* address : {"A3", "H12", "B13", "G14"})
        EXPECT_EQ(field.cell(address).font, "Arial Narrow") << address;
    EXPECT_TRUE(field.cell("A3").bold && field.cell("H12").bold && !field.cell("B13").bold);
    EXPECT_EQ((QList<int>{field.width("A"), field.width("B"), field.width("C"), field.width("D"),
                          field.width("G"), field.width("H")}),
              (QList<int>{4, 38, 10, 6, 6, 50}));
}

TEST_F(EarlierAverages, ThePrimaryGradesAndTheParticipationFieldAreKeptOnTheirOwnScreens)
{
    const Record ana = addStudent("ANDRADE", "ANA", "D3A", {{pri(2), 13_grade}});
    // A class without a parallel comes before D3A in the list, so row 0 on the screens below is
    // BRAVO, not ANDRADE.
    const Record luis = addStudent("BRAVO", "LUIS", "D3");
    addLayouts(run, {"cert_antes", "cert_participa", "prom_antes"});

    open([&](Screen& screen) {
        user.expectForm("f_p_an4", [&](Screen& primary) {
            EXPECT_EQ(primary.rows(), 2);
            user.expectQuestion("Seguro de Dividir 2do para 2 ?", Answer::Yes);
            primary.click("2do.");
            primary.clickCell(0, "Prom. Prim.").type("9\t");
            EXPECT_EQ(primary.cell(0, "Certificado Primaria"), "MUY BUENA");
            // An empty parallel is a filter of its own: it selects students who have none, not the
            // whole course.
            primary.fill("Paralelo:", "").click("Continuar");
            EXPECT_EQ(primary.caption(), "Tercer Curso de Bachillerato  Paralelo "); // of the first listed
            primary.click("Salir");
        });
        screen.click("Promedios de 2do. a 7mo.");

        user.expectForm("f_p_an3", [&](Screen& participation) {
            participation.fill("Paralelo:", "").click("Continuar");
            EXPECT_EQ(participation.cells("Apellidos / Nombres"), QStringList{"BRAVO LUIS"});
            participation.clickCell(0, "Participación Estudiantil")
                .press(Qt::Key_Space)
                .pick("Periodismo Comunitario");
            participation.click("Salir");
        });
        screen.click("Participación Estudiantil");
        // The class chosen on the participation screen carries over to the main one, which now
        // lists BRAVO alone.
        EXPECT_EQ(screen.rows(), 1);

        user.expectForm("f_p_an5", [&](Screen& primary) {
            primary.click("3ro.").clickCell(0, "pri3_d").type("A\t");
            const Printed grades = expectPrint(user, "cert_antes");
            primary.click("Imprimir");
            EXPECT_TRUE(grades.shows({"BRAVO LUIS", "Segundo", "Tercero", "A", "Séptimo"}));
            primary.click("Salir");
        });
        screen.click("Año y Notas de 2do. a 7mo.");

        const Printed certificate = expectPrint(user, "cert_participa");
        screen.click("Certific. Participación Estudiantil");
        EXPECT_TRUE(certificate.has("BRAVO LUIS"));
        EXPECT_TRUE(certificate.has("Periodismo Comunitario"));
    });
    // 13 halves to 6.5 and is raised to 7, the same rule as for the later years.
    EXPECT_EQ(ana[pri_1(2)], 7_grade);
    EXPECT_EQ(luis[pro_primar], "MUY BUENA");
    EXPECT_EQ(luis[campo_a], "Periodismo Comunitario");
    EXPECT_EQ(luis[pri_d(3)], "A");
}

} // namespace
} // namespace tavorin
