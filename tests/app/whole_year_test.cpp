/*
 * Plays a school year through the program's windows with three students and two subjects, and
 * compares the stored records with fixed expected marks. The helpers announce each window,
 * question and message to the shared User before the action that brings it up, and the scripts run
 * inside that action, so a window opened from another is declared in the outer one's script. The
 * steps build on one another: subjects and enrolments come before grade records, marks before the
 * calculation, supletorios before the approval. The closing makes the folder in which a second
 * Program then starts the next year.
 */
#include "app/entries.h"
#include "app/program.h"
#include "core/rules/tables/all.h"
#include "platform/base/files.h"
#include "support/printed.h"
#include "support/school.h"
#include "support/year_calculations.h"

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
        // The scripts below print lib_mat1, libreta_fina and cer_promoc, whose layouts have to be
        // in the folder by then.
        addLayouts(run);
    }

    // The script is registered first because choosing the menu entry opens the window and runs it
    // before returning. Scripts may therefore capture the caller's locals by reference, and
    // callers may use what a script stored as soon as this returns.
    void open(const QString& pad, const QString& bar, const QString& form, const User::Script& script,
              const QString& subBar = {})
    {
        user.expectForm(form, script);
        choose(pad, bar, subBar);
    }

    // Types nothing if the control already has the focus. The limit of 100 tabs ends the search
    // for a control that cannot be reached; the expectation then fails with its name, and the
    // screen is still returned for chaining.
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
            // The codes are typed in small letters but picked later as B1 01 and B1 02, so the
            // test also relies on the window turning them into capitals.
            const auto add = [&](const char* name, const char* code) {
                subjects.click("Agregar").type(name).type("\n");
                subjects.clickCell(subjects.currentRow(), "cod_mat").type(code).press(Qt::Key_Tab);
            };
            add("LENGUA", "b1 01");
            add("MATEMÁTICA", "b1 02");
            // No click follows in this script: the message comes as the window closes.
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
        // The script of the innermost window, f_am_cr2. The preview and the message both come from
        // the last Enter, so they are announced just before it.
        const auto sheet = [&](Screen& screen) {
            tabTo(screen, "fec_nac").type("15032013\n");
            tabTo(screen, "1.Padres (ambos)").type(" ");
            expectPreview(user, "lib_mat1");
            user.expectMessage("Ok matriculado: ");
            tabTo(screen, "Matricular Imprimir").type("\n");
        };
        // Alumno Nuevo opens f_alu_nuev for the names, after which f_am_cre appears a second time,
        // now with the new student. Both scripts are declared before the button is pressed, which
        // is why that press stands last.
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
                // The first Enter finds the student not yet enrolled; the second leads through
                // f_am_cr1 and f_am_cr2, so the text read after it already shows the enrolment.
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
                // Each tab moves to the next cell, so a row of 7, 8, 8 and 9 fills the three
                // partials and then the exam. Starting from the quimestre's own first column lets
                // one script serve both windows.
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
                // Continuar opens a different window for each quimestre, and its script has to be
                // waiting before that click.
                user.expectForm(first ? "nota_p1" : "nota_p2", grid);
                launcher.click("Continuar");
            },
            "Solo Notas Promedio");
    }

    Printed printFinalCards()
    {
        // The Printed can only be had inside the script, before the click that prints, and the
        // optional carries it out to the caller.
        std::optional<Printed> cards;
        open("LISTADOS", "Libreta 2º grado a 3º curso", "f_libreta", [&](Screen& screen) {
            screen.click("Filtrar").click("Resumen A");
            cards = expectPrint(user, "libreta_fina");
            screen.click("todo#2");
        });
        return *cards;
    }

    Printed printCertificate()
    {
        std::optional<Printed> certificate;
        open(
            "LISTADOS", "MINISTERIO", "certificado",
            [&](Screen& screen) {
                // Calculating asks for a confirmation, so the answer is set before the click. Row
                // 0 is the first student of the list, ANDRADE PAZ, whose certificate the test then
                // checks.
                user.expectQuestion("Seguro de Calcular", Answer::Yes);
                screen.click("Filtrar Paral").click("Calcular Notas");
                certificate = expectPrint(user, "cer_promoc");
                screen.clickCell(0, "CEP").click("Imprimir");
            },
            "Promoción / Hoja / Registro");
        return *certificate;
    }

    void backUp()
    {
        open("UTILITARIOS", "Respaldar Información", "f_respaldos", [&](Screen& backups) {
            user.expectMessage("Respados efectuados");
            backups.click("Respaldar");
        });
    }

    // The program itself, started in that folder as a desktop would start it.
    struct Desktop {
        Desktop(WholeYear& test, const QString& folder) : run{test.user, folder}
        {
            // Shares the clock of the test's own run, so that the program and the direct steps
            // agree on the day.
            run.clock = test.run.clock;
            // Drive E is a plain folder beside the school's, which has to exist before anything is
            // written to it.
            run.configuration.drives[u'E'] = test.path("../stick");
            files::makeFolder(test.path("../stick"));
        }

        // Declared before program, which is built from it: members are made in the order of
        // declaration and destroyed in reverse.
        tavorin::Run run;
        Program program{run, allEntries()};
    };

    void logIn(Desktop& desktop)
    {
        ASSERT_TRUE(desktop.program.openSchool());
        user.expectForm("f_clave", [](Screen& login) { login.type(QString{password} + "\n\nE\n"); });
        ASSERT_TRUE(desktop.program.logIn());
    }

    // On the one desktop that is left in the system. The program ends with the closing.
    void closeTheYear()
    {
        // Local on purpose in its lifetime: this program and its run are gone before
        // startTheNewYear opens another on the new folder.
        Desktop desktop{*this, path()};
        logIn(desktop);
        desktop.program.showMenu();
        user.expectMessage("CHEQUEAR SI NO EXISTE OTRO USUARIO EN EL SISTEMA");
        user.expectMessage("Recuerde que este proceso solo lo puede realizar una sola vez");
        user.expectQuestion("Esta seguro de continuar", Answer::Yes);
        user.expectForm("cierre", [&](Screen& closing) {
            // The year proposed is the one in which the next school year begins, 2027 after
            // 2026-2027.
            EXPECT_EQ(closing.text("nuevo"), "2027");
            user.expectMessage("Por Favor cambie el AÑO LECTIVO");
            user.expectForm("f_instit", [&](Screen& settings) {
                user.expectMessage("Almacenada la nueva Información");
                settings.fill("it_anolec", "2027-2028").click("Grabar");
            });
            user.expectMessage("Ok!  Trabajo terminado");
            user.expectMessage("creado el directorio");
            user.expectMessage("Creado");
            closing.click("Iniciar Proceso");
        });
        tavorin::choose(desktop.program.window(), "Cierre Año Lectivo");
        EXPECT_FALSE(desktop.program.window().isVisible());
    }

    void startTheNewYear()
    {
        Desktop desktop{*this, path("../2027")};
        logIn(desktop);
        // Announced between the login and showMenu, because showing the menu in the new folder
        // first brings up the backup window.
        user.expectForm("respaldos", [&](Screen& backup) {
            user.expectMessage("Respados efectuados");
            backup.click("Respaldar");
        });
        desktop.program.showMenu();
        user.expectForm("matri_auto", [&](Screen& screen) {
            user.expectQuestion("Seguro de Procesar a todos los estudiantes ?", Answer::Yes);
            screen.click(" Matricular Mat_Auto=SI");
        });
        tavorin::choose(desktop.program.window(), "ACADEMICO", "Matriculas Automaticas");
    }

    // Each grade record of the class, by student and subject: those fields with "/" between.
    QString grades(const Fields& fields)
    {
        // Sorted by student and then subject, so records 1 and 2 are the first student's B1 01 and
        // B1 02, and records 3 and 4 the second's. An empty field leaves nothing beside its slash:
        // "/7.92" is a blank followed by a mark.
        QStringList records;
        for (const Record record : run.folder.select(tables::G_MATES, {}, {mates::num_mat, mates::cod_mat})) {
            QStringList values;
            for (const AnyField& field : fields)
                values << record.value(field).text();
            records << values.join(u'/');
        }
        return records.join(u' ');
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
        EXPECT_EQ(student(surnames)[matri].text(), "S") << qPrintable(surnames);

    choose("ACADEMICO", "Genera Materia-Estudiante");
    // Three students times two subjects. The students and subjects must exist before the records
    // are generated.
    EXPECT_EQ(run.folder.open(tables::G_MATES).count(), 6);

    // Partials and exam of each quimestre, the same in both.
    for (const Quimestre quimestre : {Quimestre::First, Quimestre::Second}) {
        enterAverages("B1 01", quimestre, {"8\t9\t10\t9\t", "7\t7\t7\t7\t", "8\t8\t8\t8\t"});
        // The partials' mean weighs 80 % and the exam 20 %: 6 and an exam of 5 give 4.80 + 1.00 =
        // 5.80, and 5 with an exam of 6 gives 4.00 + 1.20 = 5.20.
        enterAverages("B1 02", quimestre, {"7\t8\t8\t9\t", "6\t6\t6\t5\t", "5\t5\t5\t6\t"});
    }
    // 9 and 7.92 (the mean 7.66 is cut before it is weighted), 7 and 5.80, 8 and 5.20.
    EXPECT_EQ(grades({mates::nota1, mates::nota2}), "9/9 7.92/7.92 7/7 5.8/5.8 8/8 5.2/5.2");

    // Both quimestres hold the same marks, so each year mean equals them: 5.80 twice stays 5.80.
    calculateTheYear(*this);
    // From 5 to below 7, a supletorio.
    EXPECT_EQ(grades({mates::suple_n, mates::pro_not}), "/9 /7.92 /7 S/5.8 /8 S/5.2");
    EXPECT_EQ(student("ANDRADE PAZ")[compor], "A");

    // Luis passes his supletorio in mathematics, Eva fails hers.
    open(
        "ACADEMICO", "Notas 2º Grado a 3º Bachiller", "suple",
        [&](Screen& launcher) {
            launcher.click("8vo. (B1)").pick("Codigo materia:", "B1 02");
            user.expectForm("supletorio", [](Screen& grid) {
                // The grid lists the whole class, including Ana, who needs no supletorio in row 0.
                // Rows 1 and 2 are therefore Luis and Eva, whose mathematics are the fourth and
                // sixth grade records.
                grid.clickCell(1, "Suplet. /10").type("8\n");
                grid.clickCell(2, "Suplet. /10").type("4\n");
            });
            launcher.click("Continuar");
        },
        "Examen Supletorio");
    EXPECT_EQ(grades({mates::suple}), "0 0 0 8 0 4");

    approveTheYear(*this);
    // The passed supletorio counts as 7; the failed one loses the year, with a gracia exam to come.
    EXPECT_EQ(grades({mates::pro_def, mates::gracia_n}), "9/ 7.92/ 7/ 7/ 8/ 0/G");
    // For each student: result, final average, average before the supletorio, and whether a gracia
    // exam is due. Ana has (9 + 7.92) / 2 = 8.46 in both. Luis has (7 + 7) / 2 = 7 after his
    // supletorio and (7 + 5.80) / 2 = 6.40 before it. Eva keeps (8 + 5.20) / 2 = 6.60 but has a
    // final average of 0, since she lost a subject.
    QStringList results;
    for (const QString surnames : {"ANDRADE PAZ", "BRAVO LEÓN", "CANO RUIZ"}) {
        const Record one = student(surnames);
        results << one[ap_re].text() + ' ' + one.value(aprov).text() + ' ' + one.value(aprov_q).text() + ' '
                       + (one[gracia] ? "G" : "-");
    }
    EXPECT_EQ(results.join(" | "), "A 8.46 8.46 - | A 7 6.4 - | R 0 6.6 G");

    const Printed cards = printFinalCards();
    EXPECT_TRUE(cards.shows({"ANDRADE PAZ ANA", "LENGUA", "9.00", "MATEMÁTICA", "7.92"}));
    const Printed certificate = printCertificate();
    EXPECT_TRUE(
        certificate.shows({"ANDRADE PAZ ANA", "LENGUA 9,00 NUEVE", "MATEMÁTICA 7,92 SIETE COMA NOVENTA Y DOS",
                           "8,46 OCHO COMA CUARENTA Y SEIS", "es promovida al Noveno Grado"}));
    backUp();
    EXPECT_TRUE(run.folder.has("respaldo/G20261209.zip"));

    // Read before the closing, which must leave the old year's student table unchanged to the
    // byte; the new year is written to a folder of its own.
    const QByteArray closedStudents = files::read(path("G_ESTNO.dbf"));
    closeTheYear();
    EXPECT_EQ(files::read(path("G_ESTNO.dbf")), closedStudents);
    startTheNewYear();

    DataFolder next{path("../2027")};
    // Surnames, class and parallel, enrolment, times repeated, then the first kept average and its
    // school year. Eva has no average to keep, so her line shows 0 and ends in a blank.
    QStringList placed;
    for (const Record one : next.select(tables::G_ESTNO, {}, {num_mat}))
        placed << one[apellid] + ' ' + one[curso] + one[paral] + ' ' + one[matri].text() + ' '
                      + one.value(veces).text() + ' ' + one.value(nota(1)).text() + ' ' + one[nota_a(1)];
    // Those who passed 8vo. are enrolled in 9no. with their average kept; Eva repeats 8vo.
    EXPECT_EQ(placed, (QStringList{"ANDRADE PAZ B2A S 0 8.46 2026-2027", "BRAVO LEÓN B2A S 0 7 2026-2027",
                                   "CANO RUIZ B1A N 1 0 "}));
    // The new year starts without grade records; enrolling the students does not make them.
    EXPECT_EQ(next.open(tables::G_MATES).recordCount(), 0);
}

} // namespace
} // namespace tavorin
