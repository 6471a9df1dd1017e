/*
 * Tests the form for the institution's data and then a whole first set-up of a school. The shorter
 * tests type into the form and read the settings file back from disk, so that values held in
 * memory cannot stand in for saved ones. The last test goes through accounts, subjects, teachers
 * and teaching loads in the order in which they build on one another, and then opens the same
 * folder with a second Run to see that everything was stored.
 */
#include "core/rules/accounts.h"
#include "platform/base/files.h"
#include "platform/tables/memory_file.h"
#include "support/school.h"

#include <QDirIterator>
#include <gtest/gtest.h>

namespace tavorin {
namespace {

struct Institution : testing::Test, School {
    void open(User::Script script)
    {
        user.expectForm("f_instit", std::move(script));
        choose("UTILITARIOS", "Institución Datos");
    }

    void save(Screen& form)
    {
        // Grabar reports first and then closes the form, so the message must be expected before
        // the click.
        user.expectMessage("Almacenada la nueva Información");
        EXPECT_FALSE(form.click("Grabar").isOpen());
    }

    // Loads the file anew on each call. The result of find is dereferenced unchecked, so ask only
    // for names the file holds.
    Value saved(const QString& name) const { return *MemoryFile::load(path(Settings::fileName)).find(name); }
};

TEST_F(Institution, SavesWhatWasTypedOnEveryPage)
{
    open([&](Screen& form) {
        // The empty line passes over one field, so the digits land in the school year, which shows
        // them as 2027-2029.
        form.type("UNIDAD EDUCATIVA EL FARO\n\n20272029\n")
            .fill("Codigo AMIE", "11h00042")
            .fill("Teléfono", "072570000");
        form.turnTo("Inicial").fill("it_s4_p", "n1");
        form.turnTo("Básica / Bachillerato").fill("puntos", "20").fill("it_mb1", "8.5").fill("it_c_e", "f");
        form.turnTo("Nombres").fill("it_n3", "Trabajos en grupo").fill("10mo. (B3)", "Décimo");
        form.turnTo("Configuraciones").click("NO Incluir").click("it_sexo").fill("it_semana", "40");
        // The decimal comma is accepted, and the text typed next goes into the following field,
        // it_club5de.
        form.turnTo("Proyectos Escolares").fill("it_club5b", "5,5").type("Sin proyecto\n");
        form.fill("it_club4de", QString{160, u'x'});
        save(form);
    });
    // What is stored differs from what was typed: codes turn to capitals, the telephone number
    // gains its dash, and long texts are cut. "Trabajos en grupo" keeps 15 characters and the 160
    // x keep 150.
    const std::map<QString, Value> expected{{"it_nombre", "UNIDAD EDUCATIVA EL FARO"},
                                            {"it_anolec", "2027-2029"},
                                            {"it_codigo", "11H00042"},
                                            {"it_tel_col", "07-2570000"},
                                            {"it_s4_p", "N1"},
                                            {"it_pt", 20},
                                            {"it_mb1", 8.5_dec},
                                            {"it_c_e", "F"},
                                            {"it_n3", "Trabajos en gru"},
                                            {"it_10mo", "Décimo"},
                                            {"it_reti", 2},
                                            {"it_sexo", "SI"},
                                            {"it_semana", 40},
                                            {"it_club5b", 5.5_dec},
                                            {"it_club5de", "Sin proyecto"},
                                            {"it_club4de", QString{150, u'x'}}};
    for (const auto& [name, value] : expected)
        EXPECT_TRUE(saved(name) == value) << qPrintable(name + ": " + saved(name).text());
}

TEST_F(Institution, UnsavedValuesStayInForceUntilTheFileIsReadAgain)
{
    // Escape leaves the typed city in the run's settings but does not write it. Opening the form
    // again reads the file and so drops it.
    open([](Screen& form) { form.click("Ciudad").type("Zamora").press(Qt::Key_Escape); });
    EXPECT_EQ(run.settings[it::ciudad], "Zamora");
    EXPECT_TRUE(saved("it_ciudad").isBlank());
    open([](Screen& form) { EXPECT_EQ(form.text("Ciudad"), ""); });
}

TEST_F(Institution, TakesOddValuesOfAnEarlierFile)
{
    MemoryFile file = MemoryFile::load(path(Settings::fileName));
    // A number stands here where a name belongs, and saving puts the usual name in its place. The
    // unknown it_cerrado matches neither choice, so neither is checked and the value goes back
    // unchanged.
    file.set("it_i1", 4);
    file.set("it_cerrado", "??");
    file.save(path(Settings::fileName));
    open([&](Screen& form) {
        EXPECT_FALSE(form.isChecked("it_cerrado") || form.isChecked("it_cerrado#2"));
        save(form);
    });
    EXPECT_EQ(saved("it_i1").text(), "Nivel Inicial 1");
    EXPECT_EQ(saved("it_cerrado").text(), "??");
}

TEST_F(Institution, StaysOpenAfterItsChooserAndTheMissingRegulation)
{
    open([&](Screen& form) {
        user.expectChooser("/primaria/G_ESTNO.dbf");
        form.turnTo("Configuraciones").click("Examinar");
        // An empty answer stands for a cancelled chooser, which must keep the path chosen before.
        user.expectChooser(std::nullopt);
        EXPECT_EQ(form.click("Examinar").text("it_pri"), "/primaria/G_ESTNO.dbf");
        EXPECT_TRUE(form.hasFocus("it_pri"));
        user.expectMessage("Archivo no existe …");
        EXPECT_TRUE(form.click("Ver Reglamento LOEI").isOpen());
    });
}

TEST_F(Institution, ANewSchoolDescribesItselfAndFindsItAllAfterARestart)
{
    open([&](Screen& form) {
        form.fill("Rector(a)", "Dra. Ana Paz").turnTo("Configuraciones").fill("it_e_puer", "buzonDelColegio");
        save(form);
    });
    user.expectForm("f_secre", [&](Screen& accounts) {
        accounts.clickCell(0, "clave").type("Faro2026\n");
        accounts.click("agregar").type("mp\nmaría Pinos\nGirasol\ns\n").clickCell(1, "Tipo").type("s\ns\n");
        // Only the parallel is picked, so the preset course B1 applies. That gives access to B1 B,
        // but neither to B1 A nor to B2 B, as checked after the restart.
        user.expectForm("f_secre2", [](Screen& access) { access.pick("Paralelo:", "B").click("Agregar"); });
        accounts.click("mas accesos");
    });
    choose("UTILITARIOS", "Claves");

    user.expectForm("mater_ver", [&](Screen& subjects) {
        subjects.click("8vo. (B1)").click("Importar Malla").click("Agregar").type("TALLERES\n");
        const auto put = [&](const char* column, const char* text) {
            // The row is asked for on each call, because a new code may move the subject within
            // the list.
            subjects.clickCell(subjects.currentRow(), column).type(text).press(Qt::Key_Tab);
        };
        put("cod_mat", "b1 40");
        put("subg", "s");
        subjects.click("Agregar").type("RADIO\n");
        // B1 40A1 is entered as a part of B1 40 and receives P1 in subg without any typing.
        put("cod_mat", "b1 40a1");
        // Expected last, since the message comes when the form is left.
        user.expectMessage("Ha realizado cambios en Asignaturas");
    });
    choose("MATERIAS", "Materias");

    user.expectForm("f_profe", [&](Screen& teachers) {
        user.expectForm("f_profe_add",
                        [](Screen& teacher) { teacher.type("1710034065\nLUNA ROSA").click("Salir"); });
        teachers.click("Agregar");
    });
    choose("PERSONAL", "Docentes");
    user.expectForm("f_pro_mat", [](Screen& load) {
        load.click("8vo. grado").pick("RADIO").type("b\n").pick("MATRIZ").type("\n").click("Salir");
    });
    choose("PERSONAL", "Carga Horaria");

    ASSERT_TRUE(logIn(run, "Girasol"));
    // With the secretary logged in, the same menu entry opens f_secre1 instead of f_secre.
    user.expectForm("f_secre1", [](Screen& own) { own.fill("Password", "buzonDeMaria").click("Salir"); });
    choose("UTILITARIOS", "Claves");

    // The new Run shares the folder and the simulated user with run but none of its settings or
    // account, so what it knows has to come from the files.
    tavorin::Run next{user, path()};
    next.restoreSettings();
    next.campus = Campus::from(next.open(tables::G_EXTEN).first());
    ASSERT_TRUE(logIn(next, "Girasol"));
    EXPECT_EQ((QStringList{next.settings[it::rector], next.settings[it::e_puer], next.account.nombre,
                           next.account.tipo.text(), next.account.passw}),
              (QStringList{"Dra. Ana Paz", "buzonDelColegio", "María Pinos", "S", "buzonDeMaria"}));
    EXPECT_TRUE(gradeEntryAccess(next, "B1", "B"));
    EXPECT_FALSE(gradeEntryAccess(next, "B1", "A") || gradeEntryAccess(next, "B2", "B"));

    const View subjects = next.select(tables::G_MATER, {}, {mater::cod_mat});
    EXPECT_TRUE(subjects.find({"B1 01"}));
    EXPECT_EQ(subjects.find({"B1 40"})[mater::subg].text(), "S");
    EXPECT_EQ(subjects.find({"B1 40A1"})[mater::subg].text(), "P1");
    EXPECT_TRUE(next.open(tables::G_PRO_MAT)
                    .first(pro_mat::nom_pro == "LUNA ROSA" && pro_mat::cod_mat == "B1 40A1"
                           && pro_mat::paral == "B"));

    // Hidden files and subfolders are searched as well, so a copy left beside the tables would be
    // noticed.
    for (QDirIterator file{path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories};
         file.hasNext();) {
        const QByteArray bytes = files::read(file.next());
        // The third text is the common beginning of both mail passwords, so one search covers the
        // two.
        for (const char* secret : {"Faro2026", "Girasol", "buzonDe"})
            EXPECT_FALSE(bytes.contains(secret)) << qPrintable(file.fileName());
    }
}

} // namespace
} // namespace tavorin
