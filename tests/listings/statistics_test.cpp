/*
 * Drives the statistics forms from the LISTADOS menu over one small school and compares what they
 * print, show and export with counts worked out by hand. Each test registers a script for a form
 * and then opens it with choose, which is when the script runs. Inside a script the expected print
 * or message is likewise announced before the click that causes it. The fixture's students are
 * shared by all the tests, so adding or changing one moves the totals of several listings at once.
 */
#include "platform/base/files.h"
#include "support/old_sheet.h"
#include "support/printed.h"
#include "support/school.h"
#include "support/screen.h"

namespace tavorin {
namespace {

using namespace estno;
using L = QStringList;

// A small school, worked by hand:
//   campus 001: 8vo. A a boy who passed and a girl who failed, 8vo. B a girl who passed, 1ro. BGU A
//   a withdrawn boy, 2do. grado A a girl, Inicial 1 A a boy; campus 002: 8vo. A a girl;
//   and a boy of 8vo. A who is not enrolled.
struct Statistics : testing::Test, School {
    // A student added without sexo counts as a girl, and one without cod_ext belongs to campus
    // 001; the totals below rely on both. Birth dates are set around 9 December 2026, the day of
    // the run.
    Statistics()
    {
        addLayouts(run, {"e_matric*", "estadist*", "alumnos", "n_basica*", "e_ap_re*", "cumple"});
        ana =
            addStudent("ZAMBRANO", "ANA", "B1A", {{sexo, "F"}, {ap_re, "R"}, {fec_nac, QDate{2013, 12, 9}}});
        luis = addStudent("ALAVA", "LUIS", "B1A", {{sexo, "M"}, {ap_re, "A"}, {fec_nac, QDate{2013, 6, 1}}});
        addStudent("BRAVO", "EVA", "B1B", {{ap_re, "A"}, {fec_nac, QDate{2012, 12, 9}}, {suple, "SI"}});
        addStudent("CEDENO", "JOSE", "D1AA",
                   {{sexo, "M"}, {reti, "S"}, {ap_re, "I"}, {fec_nac, QDate{2010, 12, 10}}});
        addStudent("DUENAS", "RUTH", "P2A", {{fec_nac, QDate{2019, 12, 9}}});
        addStudent("ESPIN", "JUAN", "I1A", {{sexo, "M"}});
        addStudent("FARIAS", "SOL", "B1A", {{cod_ext, "002"}, {ap_re, "A"}, {fec_nac, QDate{2013, 12, 8}}});
        gone = addStudent("GOMEZ", "PIO", "B1A", {{sexo, "M"}, {matri, "X"}, {ord, "2"}});
        add(tables::G_EXTEN, {{extensiones::cod_ext, "002"}, {extensiones::nom_ext, "NORTE"}});
    }

    Record ana, luis, gone;
};

TEST_F(Statistics, TheEnrolmentCountsByLevelCourseAndSexOfOneCampusOrAll)
{
    user.expectForm("estadistica", [&](Screen& screen) {
        // Every campus: the 8vo. grade has one boy and three girls.
        const Printed all = expectPrint(user, "e_matric");
        // Empty columns leave no text in a printed row. "Ini.1 A 1 1" is therefore one boy and a
        // total of one, and "2do. Grado A 1 1" is one girl and a total of one. The full rows read
        // boys, girls, total: 3 4 7 for the school, without the boy who is not enrolled.
        screen.click("Imprimir");
        EXPECT_TRUE(all.shows({"Ini.1 A 1 1", "2do. Grado A 1 1", "Total del nivel 1 1 2",
                               "8vo. Grado A 1 2 3", "8vo. Grado B 1 1", "Total del curso 1 3 4",
                               "Total del nivel 1 3 4", "1er. Curso A", "1 1", "Total general 3 4 7"}));

        // One campus.
        screen.pick("Extensión:", "002");
        EXPECT_EQ(screen.text("nom_ext"), "NORTE");
        const Printed north = expectPrint(user, "e_matric1");
        screen.click("Resumido").click("Imprimir");
        EXPECT_TRUE(north.shows({"8vo. Grado", "1 1", "Total general 1 1"}));
        EXPECT_FALSE(north.has("Inicial"));

        // These three always count every campus, by campus within each course.
        const Printed byCampus = expectPreview(user, "e_matric4");
        screen.click("Detallado#2");
        EXPECT_TRUE(byCampus.shows({"8vo. Grado 001", "A", "1 1 2", "8vo. Grado 002 NORTE A 1 1",
                                    "Total del curso 1 3 4", "Total general 3 4 7"}));
        const Printed wide = expectPreview(user, "e_matric6");
        screen.click("Ampliada");
        // Attending: two boys and four girls; withdrawn: one boy.
        EXPECT_TRUE(wide.shows({"8vo. Grado 002 NORTE A 1 1 1", "Total general 3 4 7 2 4 1"}));
    });
    choose("LISTADOS", "Estadistica", "Alumnos Matriculados");
    // Using the form also writes the level into the student table: both B1 students get 2, and the
    // one who is not enrolled loses the 2 he had.
    EXPECT_EQ((L{ana[ord], luis[ord], gone[ord]}), (L{"2", "2", ""}));
}

TEST_F(Statistics, TheBrowserFiltersPrintsAndWritesTheOldSpreadsheet)
{
    // With bloqueo at SI, an account of type S finds the second Imprimir button disabled. The next
    // test clicks that same button without this setting and login.
    run.settings.set(it::bloqueo, QString{"SI"});
    logInAs(addAccount("SEC", "S"));
    user.expectForm("estadistica_ver", [&](Screen& screen) {
        EXPECT_EQ(screen.rows(), 7);
        EXPECT_FALSE(screen.isEnabled("Imprimir#2")); // the statistics, for a secretary

        screen.pick("Filtrar Ext", "001");
        // A blank parallel takes every parallel of the course, so B1 of campus 001 gives ANA, LUIS
        // and EVA.
        screen.fill("Curso :", "B1").fill("Paral :", " ").click("Filtrar");
        EXPECT_EQ(screen.cells("Num_Mat").size(), 3);
        EXPECT_EQ(screen.cell(0, "paral"), "A");

        // An order drops the class, not the campus.
        screen.click("Nombre");
        // The six are the seven enrolled students less SOL, who belongs to campus 002.
        EXPECT_EQ(screen.rows(), 6);
        EXPECT_EQ(screen.cell(0, "Apellidos - Nombres"), "ALAVA LUIS");

        user.expectMessage("No existe curso / paralelo: D3 A");
        screen.fill("Curso :", "D3").fill("Paral :", "A").click("Filtrar");
        EXPECT_EQ(screen.rows(), 0);
        screen.click("Num_mat");
        EXPECT_EQ(screen.rows(), 7); // the campus filter went with the message

        user.expectMessage("Enviado a Excel: " + run.scratchFolder + "/g_estno");
        screen.click("Curso+Ape").click("Excel");
        const auto sheet = oldSheet(run.scratchFolder + "/g_estno.xls");
        // One row of headings and seven students: the sheet follows the whole list on screen,
        // after the filters are gone.
        ASSERT_EQ(sheet.size(), 8u);
        EXPECT_EQ(sheet[0].mid(0, 4), (L{"text:cod_ext", "text:num_mat", "text:apellid", "text:nombres"}));
        EXPECT_EQ(sheet[0].size(), 20);
        EXPECT_EQ(sheet[0].last(), "text:edad");
        EXPECT_EQ(sheet[1][2], "text:ALAVA");
        EXPECT_EQ(sheet[1][7], "date:2013-06-01");
        EXPECT_EQ(sheet[1][19], "number:13.5"); // 4939 days
        EXPECT_EQ(sheet[6][19], "empty:");      // ESPIN, born on no known day

        // Curso+Ape sorts by course and then surname and passes over the parallel: BRAVO of 8vo. B
        // stands between ALAVA and FARIAS of 8vo. A.
        const Printed list = expectPreview(user, "alumnos");
        screen.click("Imprimir");
        EXPECT_TRUE(list.shows({"ALAVA LUIS", "BRAVO EVA", "FARIAS SOL", "ZAMBRANO ANA", "CEDENO JOSE"}));
    });
    choose("LISTADOS", "Estadistica", "Estadisticas Varios");
}

TEST_F(Statistics, TheCrossTablesCountWhateverTheOrder)
{
    user.expectForm("estadistica_ver", [&](Screen& screen) {
        const Printed bySex = expectPreview(user, "estadist1");
        screen.click("Imprimir#2");
        EXPECT_TRUE(bySex.shows({"Octavo", "1 3 4", "Primer Curso de Bachillerato 1 1", "Total 3 4 7"}));
        const Printed byResult = expectPreview(user, "estadist3");
        screen.click("Estadist3").click("Imprimir#2");
        // The total row reads three passed, one failed, one withdrawn and two without a result,
        // seven in all. Octavo has no one in the last two groups, so its row shrinks to 3 1 4.
        EXPECT_TRUE(byResult.shows({"Octavo", "3 1 4", "Total 3 1 1 2 7"}));
    });
    choose("LISTADOS", "Estadistica", "Estadisticas Varios");
}

TEST_F(Statistics, TheAgeResultAndBirthdayListsTakeTheirOwnStudents)
{
    user.expectForm("f_edades", [&](Screen& screen) {
        // Ages are cut to whole years after rounding to thousandths. ANA turns 13 on this very day
        // with 4748 days, which are 12.9996 years; rounded to 13.000 she counts under 13, where a
        // plain cut would put her under 12. JOSE is one day short of 16 and counts under 15.
        const Printed ages = expectPreview(user, "n_basica1");
        screen.click("Forma 2").click("Imprimir");
        // Withdrawn students count; ESPIN has no birth date. EVA's 5113 days are 13.999 years.
        EXPECT_TRUE(ages.shows({"Sin fecha de nacimiento 1 1", "7 años 1 1", "13 años 1 3 4", "15 años 1 1",
                                "Total general 3 4 7"}));
    });
    choose("LISTADOS", "Estadistica", "por Edades Matric.");

    user.expectForm("f_ap_re", [&](Screen& screen) {
        screen.click("Basica de Octavo a Decimo");
        // The row 1 2 1 4 is one boy and two girls who passed, one girl who failed, and the four
        // of them together.
        const Printed results = expectPrint(user, "e_ap_re");
        screen.click("Imprimir");
        EXPECT_TRUE(
            results.shows({"Estadistica sobre alumnado Aprobado / Reprobado", "8vo. Grado", "1 2 1 4"}));
        const Printed makeUps = expectPrint(user, "e_ap_re3");
        screen.click("Por curso y paralelo").click("Imprimir#2");
        // The total row reads four students, three passed, one failed and one make-up, which is
        // EVA's. Parallel A has no make-up and parallel B no failure, so those cells are missing
        // from their rows.
        EXPECT_TRUE(makeUps.shows({"8vo. Grado A 3 2 1", "8vo. Grado B 1 1 1", "Total general 4 3 1 1"}));
        // JOSE is the one student of bachillerato and he is withdrawn, so this choice leaves the
        // listing without a course.
        screen.click("Bachillerato");
        const Printed nobody = expectPrint(user, "e_ap_re3");
        screen.click("Imprimir#2");
        EXPECT_FALSE(nobody.has("1er. Curso")); // the withdrawn stay out of the make-ups
    });
    choose("LISTADOS", "Estadistica", "Apro. / Reprob. / Retirados");

    user.expectForm("f_cumple", [&](Screen& screen) {
        const Printed today = expectPreview(user, "cumple");
        screen.click("Imprimir");
        // The birth year plays no part in the selection: ANA, EVA and RUTH were born in 2013, 2012
        // and 2019. SOL misses the list by one day.
        EXPECT_TRUE(today.shows({"ZAMBRANO ANA 8vo. Grado A 09/12/2013 13 años", "BRAVO EVA", "DUENAS RUTH",
                                 "Total de estudiantes: 3"}));
        EXPECT_FALSE(today.has("FARIAS"));
    });
    choose("LISTADOS", "Estadistica", "Cumpleaños");
}

} // namespace
} // namespace tavorin
