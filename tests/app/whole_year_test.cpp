#include "core/rules/tables/all.h"
#include "platform/base/files.h"
#include "support/printed.h"
#include "support/school.h"

namespace tavorin {
namespace {

using namespace estno;

// One school year of a small class, from a fresh data folder to the first day of the next year, done
// as the secretariat does it: through the menu and the windows alone.
class WholeYear : public testing::Test, public School {
protected:
    WholeYear()
    {
        addArtwork();
        addLayouts(run);
    }

    void open(const QString& pad, const QString& bar, const QString& form, const User::Script& script,
              const QString& subBar = {})
    {
        user.expectForm(form, script);
        choose(pad, bar, subBar);
    }

    static Screen& tabTo(Screen& screen, const QString& control)
    {
        for (int step = 0; step < 100 && !screen.hasFocus(control); ++step)
            screen.type("\t");
        EXPECT_TRUE(screen.hasFocus(control)) << control.toStdString();
        return screen;
    }

    void describeTheSchool()
    {
        open("UTILITARIOS", "Institución Datos", "f_instit", [&](Screen& form) {
            form.fill("Rector(a)", "Mgs. Elena Ficticia");
            user.expectMessage("Almacenada la nueva Información");
            form.click("Grabar");
        });
        open("MATERIAS", "Materias", "mater_ver", [&](Screen& subjects) {
            subjects.click("8vo. (B1)");
            const auto add = [&](const char* name, const char* code) {
                subjects.click("Agregar").type(name).type("\n");
                subjects.clickCell(subjects.currentRow(), "cod_mat").type(code).press(Qt::Key_Tab);
            };
            add("LENGUA", "b1 01");
            add("MATEMÁTICA", "b1 02");
            user.expectMessage("Ha realizado cambios en Asignaturas");
        });
        open("PERSONAL", "Docentes", "f_profe", [&](Screen& teachers) {
            user.expectForm("f_profe_add",
                            [](Screen& teacher) { teacher.type("1710034065\nLUNA ROSA").click("Salir"); });
            teachers.click("Agregar");
        });
    }

    // A new student, typed in and enrolled in 8vo. A.
    void enrol(const QString& surnames, const QString& names)
    {
        const auto sheet = [&](Screen& screen) {
            tabTo(screen, "fec_nac").type("15032013\n");
            tabTo(screen, "1.Padres (ambos)").type(" ");
            expectPreview(user, "lib_mat1");
            user.expectMessage("Ok matriculado: ");
            tabTo(screen, "Matricular Imprimir").type("\n");
        };
        open("ACADEMICO", "Matriculas", "f_am_cre", [&](Screen& first) {
            user.expectForm("f_alu_nuev", [&](Screen& screen) {
                screen.type(surnames + "\n" + names + "\n").press(Qt::Key_Right).type("\n\n");
            });
            user.expectForm("f_am_cre", [&](Screen& again) {
                user.expectForm("f_am_cr1", [&](Screen& step) {
                    tabTo(step.type("b1\n"), "paral").type("a\n");
                    user.expectForm("f_am_cr2", sheet);
                    tabTo(step, "Continuar").type("\n");
                });
                EXPECT_TRUE(again.type("\n").shows("NO matriculado"));
                EXPECT_TRUE(again.type("\n").shows("SI matriculado"));
            });
            tabTo(first.press(Qt::Key_Down), "Alumno Nuevo").type("\n");
        });
    }

    Record student(const QString& surnames)
    {
        return run.folder.open(tables::G_ESTNO).first(apellid == surnames);
    }
};

TEST_F(WholeYear, FromAFreshFolderToTheFirstDayOfTheNextYear)
{
    describeTheSchool();
    enrol("ANDRADE PAZ", "ANA");
    enrol("BRAVO LEÓN", "LUIS");
    enrol("CANO RUIZ", "EVA");
    for (const QString surnames : {"ANDRADE PAZ", "BRAVO LEÓN", "CANO RUIZ"})
        EXPECT_EQ(student(surnames)[matri], "S") << qPrintable(surnames);

    choose("ACADEMICO", "Genera Materia-Estudiante");
    EXPECT_EQ(run.folder.open(tables::G_MATES).count(), 6);
}

} // namespace
} // namespace tavorin
