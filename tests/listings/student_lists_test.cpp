/*
 * Runs the class lists, the export of chosen fields and the list of representatives from their
 * menus. The students differ in campus, kind of withdrawal, enrolment and the exact spelling of
 * the representative's name, because each listing selects by a different mix of these. The prints
 * and the old spreadsheets are then compared with the rows expected to survive. A nested form
 * needs its script registered before the click that opens it.
 */
#include "core/rules/institution.h"
#include "support/old_sheet.h"
#include "support/printed.h"
#include "support/school.h"
#include "support/screen.h"

namespace tavorin {
namespace {

using namespace estno;
using L = QStringList;

struct StudentLists : testing::Test, School {
    // Four representatives differ just in blanks or case, and FIERRO repeats ROSA ZAMORA without
    // being enrolled. The value =PEDRO looks like a formula and has to come out as text.
    StudentLists()
    {
        addLayouts(run, {"lista_gen*", "l_represe*"});
        run.settings.set(it::reti, 2);
        addStudent("ZAMORA", "ANA", "B1A",
                   {{represe, "ROSA ZAMORA"}, {fec_nac, QDate{2012, 5, 3}}, {gracia, true}});
        addStudent("BRITO", "LUIS", "B1A",
                   {{cod_ext, "002"}, {represe, " ROSA ZAMORA"}, {n_padre, "=PEDRO"}});
        addStudent("CANO", "EVA", "B1A", {{reti, "S"}, {represe, "Rosa Zamora"}});
        addStudent("DIAZ", "JOSE", "B1A", {{reti, "C"}, {represe, "ROSA  ZAMORA"}});
        addStudent("ESPIN", "PIA", "B1B");
        addStudent("FIERRO", "NOE", "B1A", {{matri, "X"}, {represe, "ROSA ZAMORA"}});
    }

    // Opens the class form with B1 A filled in and hands it to the script. The script is held by
    // reference, which works because choose opens the form and runs it before this helper returns.
    void onClassList(const std::function<void(Screen&)>& script)
    {
        user.expectForm("listados", [&](Screen& screen) {
            screen.fill("Grado / Curso", "B1").fill("Paralelo", "A");
            script(screen);
        });
        choose("LISTADOS", "Para Secretaria");
    }
};

TEST_F(StudentLists, TheChosenFieldsGoToTheOldSpreadsheetOfTheClassOrTheSchool)
{
    onClassList([&](Screen& screen) {
        user.expectForm("listados_excel", [&](Screen& chooser) {
            EXPECT_FALSE(chooser.isEnabled("01. Codigo (num_mat)"));
            // These two fields start ticked, so the clicks take them off. The enrolment number
            // cannot be taken off and is the single column left.
            chooser.click("02. Apelidos (apellid)").click("03. Nombres (nombres)");
            user.expectMessage("Ok!  Copiado a:\n" + QDir::toNativeSeparators(run.scratchFolder + "/B1A"));
            chooser.click("Campos Seleccionados");
            EXPECT_FALSE(chooser.isOpen());
        });
        screen.click("enviar datos a Excel");
        // Every campus; it_reti 2 leaves every withdrawn student out.
        EXPECT_EQ(oldSheet(run.scratchFolder + "/B1A.xls"),
                  (std::vector<L>{{"text:num_mat"}, {"text:2026-0002"}, {"text:2026-0001"}}));

        user.expectForm("listados_excel", [&](Screen& chooser) {
            user.expectMessage("Ok!  Copiado a: \n");
            chooser.click("Todos los Alumnos").click("Todos los Campos");
        });
        screen.click("enviar datos a Excel");
        const auto sheet = oldSheet(run.scratchFolder + "/nomina.xls");
        // Only those withdrawn with "S" stay out here; the school goes by class.
        ASSERT_EQ(sheet.size(), 5u);
        const L headings = sheet[0];
        EXPECT_EQ(headings.mid(0, 3), (L{"text:num_mat", "text:apellid", "text:nombres"}));
        // These columns stay out even when every field is asked for.
        for (const char* left :
             {"text:matri", "text:reti", "text:veces", "text:ap_re", "text:pri2", "text:nota1"})
            EXPECT_FALSE(headings.contains(left)) << left;
        for (const char* kept : {"text:val_pen", "text:fec_cambio", "text:gracia", "text:represe"})
            EXPECT_TRUE(headings.contains(kept)) << kept;
        const L zamora = sheet[3];
        EXPECT_EQ(zamora[2], "text:ANA");
        EXPECT_EQ(zamora[headings.indexOf("text:fec_nac")], "date:2012-05-03");
        EXPECT_EQ(zamora[headings.indexOf("text:gracia")], "bool:True");
        EXPECT_EQ(sheet[1][headings.indexOf("text:n_padre")], "text:=PEDRO");
        EXPECT_EQ((L{sheet[2][1], sheet[4][1]}), (L{"text:DIAZ", "text:ESPIN"}));
    });
}

TEST_F(StudentLists, TheGeneralListPrintsTheClassSelectionThroughEitherLayout)
{
    onClassList([&](Screen& screen) {
        user.expectForm("listados_gen", [&](Screen& general) {
            EXPECT_TRUE(general.shows("25. VIVECON (vive con ?)"));
            const Printed list = expectPrint(user, "lista_gen1");
            general.click("Imprimir");
            EXPECT_TRUE(list.shows({"ZAMORA ANA"}));
            EXPECT_FALSE(list.has("BRITO")); // the class list keeps to the campus of the run
            const Printed personal = expectPrint(user, "lista_gen2");
            general.click("Personal").click("Imprimir");
            EXPECT_TRUE(personal.has("ZAMORA ANA"));
        });
        screen.click("Listado General").click("Imprimir");
    });
}

TEST_F(StudentLists, RepresentativesAreListedOnceWithTheFirstStudentAndNeverBlank)
{
    user.expectForm("l_represe", [&](Screen& screen) {
        // The list ignores the it::reti setting and the campus: CANO, DIAZ and BRITO are all in
        // it. FIERRO is missing because he is not enrolled.
        const Printed all = expectPrint(user, "l_represe1");
        screen.click("Imprimir");
        // A leading blank is dropped; case and inner blanks count, and two blanks sort before one. The
        // empty name comes first. (The printed text shows single blanks.)
        EXPECT_TRUE(all.shows({"1 ESPIN PIA", "2 ROSA ZAMORA DIAZ JOSE", "3 ROSA ZAMORA ZAMORA ANA",
                               "4 ROSA ZAMORA BRITO LUIS", "5 Rosa Zamora CANO EVA", "Total: 5"}));

        const Printed once = expectPrint(user, "l_represe1");
        // A name is a duplicate only if it matches exactly once its leading blank is gone. ROSA
        // ZAMORA keeps ANA, who was enrolled before BRITO; the spellings with two blanks or in
        // small letters stay as names of their own, and ESPIN goes because her representative is
        // blank.
        screen.click("Eliminar Duplicados").click("Imprimir");
        EXPECT_TRUE(once.shows(
            {"1 ROSA ZAMORA DIAZ JOSE", "2 ROSA ZAMORA ZAMORA ANA", "3 Rosa Zamora CANO EVA", "Total: 3"}));
        EXPECT_FALSE(once.has("BRITO") || once.has("ESPIN"));

        const Printed fathers = expectPrint(user, "l_represe2");
        // The box is still ticked, so students without a father's name are left out and one row
        // remains.
        screen.click("Papa").click("Imprimir");
        EXPECT_TRUE(fathers.shows({"1 =PEDRO BRITO LUIS", "Total: 1"}));
    });
    choose("LISTADOS", "Listar Representantes");
}

} // namespace
} // namespace tavorin
