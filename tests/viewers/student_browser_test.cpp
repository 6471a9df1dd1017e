/*
 * Drives the student browser, whose choice boxes compose an order and a filter expression that can
 * also be edited as text, then applied, printed or used as the scope of a bulk replace. Four
 * students are enough to tell the full table, a filtered view and the fallback to enrolled
 * students apart. The first test is one long session whose steps build on each other, and it ends
 * by reading the table back from disk.
 */
#include "core/rules/tables/all.h"
#include "support/printed.h"
#include "support/school.h"

namespace tavorin {
namespace {

using testing::ElementsAre;

class StudentBrowser : public School, public testing::Test {
protected:
    StudentBrowser()
    {
        addStudent("CANO", "ANA", "D1AA");
        addStudent("ABAD", "BETO", "D1AB");
        addStudent("BRAVO", "CARLOS", "B1A");
        // The empty matri makes DIAZ the one student who fails matri='S'. She counts among the 4
        // rows at opening but drops out of the filtered and fallback views.
        addStudent("DIAZ", "DORA", "D1AA", {{estno::matri, ""}});
        // The symbol joins course and speciality, D1 plus A, and lets the printed list show
        // CIENCIAS beside D1A.
        add(tables::G_ESPEC, {{espec::simbolo, "D1A"}, {espec::descrip, "CIENCIAS"}});
        addLayouts(run, {"listado_gen*"});
    }
};

TEST_F(StudentBrowser, TheComposedBoxesOrderAndFilterAndFallBackToTheEnrolled)
{
    user.expectForm("f_lis_gen", [&](Screen& browser) {
        EXPECT_EQ(browser.caption(), "Listado General (G_estno.dbf)");
        EXPECT_EQ(browser.headings().size(), 35u);
        EXPECT_EQ(browser.headings().front(), "Ext");
        EXPECT_EQ(browser.headings().last(), "Ini_cambio");
        EXPECT_EQ(browser.rows(), 4);
        EXPECT_TRUE(browser.isChecked("Octavo"));
        EXPECT_EQ(browser.text("pa_aux"), "curso='D1'.and.espec='A'.and.matri='S'");

        browser.click("Ordenado y Filtrado");
        EXPECT_THAT(browser.cells("apellid"), ElementsAre("ABAD", "CANO"));
        const Printed list = expectPreview(user, "listado_gen2");
        browser.click("forma 2").click("Imprimir");
        EXPECT_TRUE(list.shows({"D1A", "CIENCIAS", "2026-0002 ABAD BETO", "2026-0001 CANO ANA"}));
        EXPECT_EQ(browser.rows(), 2) << "the print leaves the view as it was";

        // Each fill adds a clause instead of replacing the last one. No student can be in parallel
        // B and A at once, so applying this finds nothing and triggers the fallback.
        browser.fill("para_aux", "B").fill("para_aux", "A");
        EXPECT_EQ(browser.text("pa_aux"),
                  "curso='D1'.and.espec='A'.and.matri='S'.and.paral='B'.and.paral='A'")
            << "not cut by its box";
        user.expectMessage("No existe filtro : apellid+nombres curso='D1'");
        browser.click("Ordenado y Filtrado");
        EXPECT_THAT(browser.cells("apellid"), ElementsAre("CANO", "ABAD", "BRAVO")) << "the enrolled by code";

        // Choosing another course rebuilds the filter, dropping the speciality and both parallel
        // clauses. Filling the speciality then puts its clause between course and matri.
        browser.click("Noveno");
        EXPECT_EQ(browser.text("pa_aux"), "curso='B2'.and.matri='S'");
        browser.fill("es_aux", "A");
        EXPECT_EQ(browser.text("pa_aux"), "curso='B2'.and.espec='A'.and.matri='S'");
        browser.click("Sexo + Apellid + Nombres");
        EXPECT_EQ(browser.text("cu_aux"), "sexo+apellid+nombres");

        // An order naming sueldo is rejected before the B2 filter takes effect, so the three
        // fallback rows remain.
        user.expectMessage("El orden no es válido");
        browser.fill("cu_aux", "apellid+sueldo").click("Ordenado y Filtrado");
        EXPECT_EQ(browser.rows(), 3);

        browser.click("Apellid + Nombres");
        EXPECT_THAT(browser.cells("apellid"), ElementsAre("ABAD", "BRAVO", "CANO"))
            << "the fallback filter stays";
        // The replace reaches just the rows in the current view, here the three enrolled students.
        browser.fill("var2", "replace veces with 2").click("ejecutar");
    });
    choose("ACADEMICO", "Ver G_ESTNO.dbf");
    // Records count from 1 in the order added: 1 is CANO, who was in the view, and 4 is DIAZ, who
    // was not.
    const Table students = DataFolder{path()}.open(tables::G_ESTNO);
    EXPECT_EQ(students.record(1)[estno::veces], 2);
    EXPECT_EQ(students.record(4)[estno::veces], 0) << "Dora was not in the view";
}

TEST_F(StudentBrowser, TheSupportModeAddsTheMarkerColumnsAndEditsNothing)
{
    // The login has to precede the menu choice, because the form opened under this account has 37
    // columns instead of 35, with Borrado second.
    logInAs(addAccount("KVDT", "A"));
    user.expectForm("f_lis_gen", [&](Screen& browser) {
        EXPECT_EQ(browser.headings().size(), 37u);
        EXPECT_EQ(browser.headings().at(1), "Borrado");
    });
    choose("ACADEMICO", "Ver G_ESTNO.dbf");
}

} // namespace
} // namespace tavorin
