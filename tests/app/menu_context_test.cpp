/*
 * Checks that the class last used in one screen appears in later screens that preset none. Each
 * step opens a screen that settles a class, and expectClass then reads it back from the boxes of
 * two other entries. All steps share one run, so their order matters.
 */
#include "support/school.h"
#include "support/screen.h"

namespace tavorin {
namespace {

constexpr auto gradesMenu = "Notas 2º Grado a 3º Bachiller";

struct MenuContext : testing::Test, School {
    // The class that the entries which preset none of their own show in their boxes.
    void expectClass(const QString& cu_aux, const QString& pa_aux)
    {
        // Names the expected class in a failure, as the helper is called after each step.
        SCOPED_TRACE((cu_aux + pa_aux).toStdString());
        user.expectForm("matri_auto", [&](Screen& screen) {
            EXPECT_EQ(screen.text("cu_aux"), cu_aux);
            EXPECT_EQ(screen.text("pa_aux"), pa_aux);
        });
        choose("ACADEMICO", "Matriculas Automaticas");
        user.expectForm("cal_aprov",
                        [&](Screen& screen) { EXPECT_EQ(screen.text("Grado/Curso :"), cu_aux); });
        choose("ACADEMICO", "Calculo Aprovechamiento Final");
    }
};

TEST_F(MenuContext, TheClassLastChosenStaysForTheEntriesThatPresetNone)
{
    // The class code is read in parts: B3C is course B3, parallel C, and D1AB is D1, specialty A,
    // parallel B.
    addStudent("ARIAS", "EVA", "B3C");
    addStudent("BRAVO", "LUIS", "D1AB");

    user.expectForm("f_e_ver", [](Screen& browser) { browser.press(Qt::Key_Escape); });
    choose("ESTUDIANTES", "Ver Estudiantes");
    // The class of ARIAS, taken up although the browser was only opened and closed.
    expectClass("B3", "C");

    user.expectForm("nota_prom", [](Screen& launcher) {
        EXPECT_EQ(launcher.text("cu_aux"), "B1");
        EXPECT_EQ(launcher.text("pa_aux"), "A");
        launcher.click("1ro. (D1)").fill("Paralelo:", "b").press(Qt::Key_Escape);
    });
    choose("ACADEMICO", gradesMenu, "Solo Notas Promedio");
    expectClass("D1", "B");

    user.expectForm("comp", [](Screen& launcher) {
        // D1 was chosen last, yet this launcher starts at B1: its own preset wins.
        EXPECT_EQ(launcher.text("cu_aux"), "B1");
        launcher.fill("Paralelo:", "e").press(Qt::Key_Escape);
    });
    choose("ACADEMICO", "Ingreso de Comportamiento", "Parciales / Quimestre");
    expectClass("B1", "E");

    user.expectForm("f_retirado", [](Screen& list) {
        EXPECT_EQ(list.fill("curso:", "d1").fill("paral :", "b").click("Filtrar").rows(), 1);
        list.press(Qt::Key_Escape);
    });
    choose("ESTUDIANTES", "Retirados");
    expectClass("D1", "B");

    user.expectForm("f_libreta_i", [](Screen& cards) { cards.press(Qt::Key_Escape); });
    choose("LISTADOS", "Libreta Inicial - 1º grado");
    expectClass("P1", "A");
}

} // namespace
} // namespace tavorin
