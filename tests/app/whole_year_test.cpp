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

    // Averages only: for each student in the order of the list, the three partials and the exam of
    // that quimestre, all of them behaving very well.
    void enterAverages(const QString& cod_mat, Quimestre quimestre, const QStringList& rows)
    {
        const bool first = quimestre == Quimestre::First;
        const auto grid = [&](Screen& grid) {
            for (int row = 0; row < rows.size(); ++row) {
                grid.clickCell(row, QString::fromLatin1(mates::partial({quimestre, 1}).name)).type(rows[row]);
                grid.clickCell(row, QString::fromLatin1(mates::behaviour(Period{quimestre, 1}).name))
                    .type("a\ta\ta\t");
            }
        };
        open(
            "ACADEMICO", "Notas 2º Grado a 3º Bachiller", "nota_prom",
            [&](Screen& launcher) {
                launcher.click("8vo. (B1)")
                    .pick("Codigo materia:", cod_mat)
                    .click(first ? "1er. Quimestre" : "2do. Quimestre");
                user.expectForm(first ? "nota_p1" : "nota_p2", grid);
                launcher.click("Continuar");
            },
            "Solo Notas Promedio");
    }

    // A calculation's button, its question answered Yes, and the notice that ends it.
    void calculate(const QString& bar, const QString& form, const QString& button, const QString& notice)
    {
        open("ACADEMICO", bar, form, [&](Screen& screen) {
            user.expectQuestion("Seguro de Calcular", Answer::Yes);
            user.expectMessage(notice);
            screen.click(button);
        });
    }

    void calculateTheYear()
    {
        calculate("Calculo Componentes Materia", "cal_subg", "Calcular 1er Quim. Total", "Ok!");
        calculate("Calculo Componentes Materia", "cal_subg", "Calcular 2do Quim. Total", "Ok!");
        for (const QString quimestre : {"1", "2"})
            for (const QString period : {"1er. Parcial", "2do. Parcial", "3er. Parcial", "Examen"})
                calculate("Calculo Promedios Notas", "cal_prom", period + '#' + quimestre,
                          "Ok!  Calculado Promedio");
        calculate("Calculo Promedios Notas", "cal_prom", " Calcular Promedio Definitivo", "Ok!");
        open("ACADEMICO", "Calculo Comportamiento", "cal_comp", [&](Screen& screen) {
            for (const QString button :
                 {"1er 2do 3er Parcial", "1er 2do 3er Parcial#2", "Calcular Promedio 1er. Quimestre",
                  "Calcular Promedio 2do. Quimestre", "Calcular Promedio General"}) {
                user.expectQuestion("", Answer::Yes);
                user.expectMessage("Ok!  Calculado Comportamiento");
                screen.click(button);
            }
        });
        calculate("Calculo para Supletorios", "cal_supl", "Calcular 8vo Grado a 3er Curso",
                  "Ok!  Calculado Supletorios");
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

    // Partials and exam of each quimestre, the same in both.
    for (const Quimestre quimestre : {Quimestre::First, Quimestre::Second}) {
        enterAverages("B1 01", quimestre, {"8\t9\t10\t9\t", "7\t7\t7\t7\t", "8\t8\t8\t8\t"});
        enterAverages("B1 02", quimestre, {"7\t8\t8\t9\t", "6\t6\t6\t5\t", "5\t5\t5\t6\t"});
    }
    const View records = run.folder.select(tables::G_MATES, {}, {mates::num_mat, mates::cod_mat});
    QStringList quimestreGrades;
    for (const Record record : records)
        quimestreGrades << record.value(mates::nota1).text() + '/' + record.value(mates::nota2).text();
    // 9 and 7.92 (the mean 7.66 is cut before it is weighted), 7 and 5.80, 8 and 5.20.
    EXPECT_EQ(quimestreGrades.join(' '), "9/9 7.92/7.92 7/7 5.8/5.8 8/8 5.2/5.2");

    calculateTheYear();
    QStringList classified;
    for (const Record record : records)
        classified << record[mates::suple_n] + ':' + record.value(mates::pro_not).text();
    // From 5 to below 7, a supletorio.
    EXPECT_EQ(classified.join(' '), ":9 :7.92 :7 S:5.8 :8 S:5.2");
    EXPECT_EQ(student("ANDRADE PAZ")[compor], "A");
}

} // namespace
} // namespace tavorin
