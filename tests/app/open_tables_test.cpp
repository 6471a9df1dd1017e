/*
 * Checks that screens release the tables they open. Each test reaches a screen through the menu,
 * closes it again and then asks tablesAreFree, which must hold once choose has returned. A
 * parameterised test visits named screens one by one, a sweep goes through the whole menu, and two
 * more tests follow longer paths through nested forms. Forms that a click will open are always
 * announced to the scripted user before the click.
 */
#include "support/school.h"

namespace tavorin {
namespace {

// One path through the menu: pad, bar and an entry below the bar, which is empty when the bar
// opens the form itself. The last two fields go together: a visit that names a button must also
// name the form it opens.
struct Visit {
    const char* pad;
    const char* bar;
    const char* subBar;
    const char* form;
    const char* button = nullptr; // that opens this form over it
    const char* inner = nullptr;
};

// A screen that keeps its tables after it closes leaves the desktop unable to pack, close the year or
// restore a backup until it restarts.
class OpenTables : public testing::Test, public School {
protected:
    // One student with grades in one subject, so that the screens have a record to work on instead
    // of opening over empty tables.
    OpenTables()
    {
        const Record subject = addSubject("B1 01", "LENGUA");
        addGrades(addStudent("MORA PAZ", "ANA"), subject);
    }
};

class HeavyScreen : public OpenTables, public testing::WithParamInterface<Visit> {};

// The check stands after choose, when both the outer form and the one opened over it have closed.
// Inside the handler the outer form would still be open and could rightly hold its tables.
TEST_P(HeavyScreen, AScreenLeavesNoTableOpenWhenItCloses)
{
    const Visit visit = GetParam();
    user.expectForm(visit.form, [&](Screen& screen) {
        if (visit.button) {
            // Announced before the click, because the click is what opens the form. No handler is
            // given, so nothing is done in it.
            user.expectForm(visit.inner);
            screen.click(visit.button);
        }
    });
    choose(visit.pad, visit.bar, visit.subBar);
    EXPECT_TRUE(tablesAreFree());
}

// Each visit is a test of its own, so a table left open is reported against one screen. Some
// screens come twice, such as f_inscrip alone and with f_inscrip1 over it: if only the second
// fails, the inner form is the place to look.
INSTANTIATE_TEST_SUITE_P(
    Menu, HeavyScreen,
    testing::Values(
        Visit{"ESTUDIANTES", "Ver Estudiantes", "", "f_e_ver"},
        Visit{"ESTUDIANTES", "Ver Estudiantes", "", "f_e_ver", "Curso Especialidad Paralelo", "f_e_edit"},
        Visit{"ESTUDIANTES", "Inscripciones", "", "f_inscrip", "Agregar", "f_inscrip1"},
        Visit{"PERSONAL", "Docentes", "", "f_profe", "Agregar", "f_profe_add"},
        Visit{"ESTUDIANTES", "Retirados", "", "f_retirado"},
        Visit{"ESTUDIANTES", "Inscripciones", "", "f_inscrip"},
        Visit{"MATERIAS", "Materias", "", "mater_ver"}, Visit{"PERSONAL", "Docentes", "", "f_profe"},
        Visit{"ACADEMICO", "Matriculas", "", "f_am_cre"},
        Visit{"ACADEMICO", "Notas 2º Grado a 3º Bachiller", "Notas Parciales / Exámen", "nota"},
        Visit{"ACADEMICO", "Notas 2º Grado a 3º Bachiller", "Notas por Alumno", "nota_al"},
        Visit{"ACADEMICO", "Ingreso de Comportamiento", "Parciales / Quimestre", "comp"},
        Visit{"ACADEMICO", "Notas 2º Grado a 3º Bachiller", "Examen Supletorio", "suple"},
        Visit{"ACADEMICO", "Notas Inicial y 1º Grado", "Notas Parcial / Exámen / Final", "nota_i"},
        Visit{"ACADEMICO", "Matriculas Automaticas", "", "matri_auto"},
        Visit{"ACADEMICO", "Pase de Extensión", "", "ext_pase"},
        Visit{"ACADEMICO", "Calculo Promedios Notas", "", "cal_prom"},
        Visit{"ACADEMICO", "Calculo Comportamiento", "", "cal_comp"},
        Visit{"UTILITARIOS", "Institución Datos", "", "f_instit"},
        Visit{"UTILITARIOS", "Claves", "", "f_secre"}, Visit{"PERSONAL", "Carga Horaria", "", "f_pro_mat"},
        Visit{"LISTADOS", "Libreta 2º grado a 3º curso", "", "f_libreta"},
        Visit{"LISTADOS", "Libreta Inicial - 1º grado", "", "f_libreta_i"},
        Visit{"LISTADOS", "MINISTERIO", "Promoción / Hoja / Registro", "certificado"},
        Visit{"LISTADOS", "Libro de Matricula / Certificados", "", "cer_mat"},
        Visit{"ACADEMICO", "Promedios Anteriores", "", "f_p_an2", "Promedios de 2do. a 7mo.", "f_p_an4"},
        Visit{"ACADEMICO", "Promedios Anteriores", "", "f_p_an2", "Año y Notas de 2do. a 7mo.", "f_p_an5"},
        Visit{"LISTADOS", "MINISTERIO", "Graduado Propios Derechos", "lis_fin_pd"},
        Visit{"LISTADOS", "Mejores Promedios", "", "mej_pro"},
        Visit{"LISTADOS", "Aptos presentarse a E.Grado", "", "sexto_aptos", "Procesar", "sexto_aptos1"},
        Visit{"LISTADOS", "Para Secretaria", "", "listados"},
        Visit{"LISTADOS", "Para Secretaria", "", "listados", "enviar datos a Excel", "listados_excel"},
        Visit{"LISTADOS", "Consultas x Alumno", "", "alu_consulta"},
        Visit{"ACADEMICO", "Observaciones", "", "alu_consulta", "NOTAS", "alu_notas"},
        Visit{"LISTADOS", "Estadistica", "Alumnos Matriculados", "estadistica"},
        Visit{"LISTADOS", "Estadistica", "Estadisticas Varios", "estadistica_ver"},
        Visit{"LISTADOS", "Carné", "", "carne"}, Visit{"LISTADOS", "Para Archivo Maestro", "", "arch_m"},
        Visit{"LISTADOS", "Enviar a Excel", "", "envia_excel"},
        Visit{"LISTADOS", "Listar Representantes", "", "l_represe"},
        Visit{"LISTADOS", "Resumen final", "", "f_lis_rend"},
        Visit{"ACADEMICO", "Ingreso de Faltas", "por Materia, por Parcial", "falta_p", "Continuar", "fal_1p"},
        Visit{"ACADEMICO", "Ingreso de Faltas", "por Estudiante", "falta_est", "Modificar Faltas",
              "falta_estud"},
        Visit{"ACADEMICO", "Ingreso de Faltas", "Ingresar Faltas Diarias", "falta_dia"},
        Visit{"ACADEMICO", "Ingreso de Faltas", "Ingresar Atrasos Diarios", "atraso", "Ingresar", "atraso1"},
        Visit{"ACADEMICO", "Ingreso de Faltas", "Listar Faltas por Estudiante", "falta_dia_ver", "Ver Faltas",
              "falta_dia_ver1"},
        Visit{"LISTADOS", "Resumen de Atrasos", "", "f_lis_atraso"},
        Visit{"LISTADOS", "Faltas x Materia", "", "f_lis_fal"},
        Visit{"ACADEMICO", "Notas 2º Grado a 3º Bachiller", "Cargar Archivos USB / Email", "nota_carga"},
        Visit{"ACADEMICO", "Notas 2º Grado a 3º Bachiller", "Cargar Archivo Supletorio", "suple_carga"},
        Visit{"ACADEMICO", "Notas Inicial y 1º Grado", "Cargar Archivos a USB", "nota_carga_ini"},
        Visit{"ACADEMICO", "Ingreso de Comportamiento", "Cargar Archivos", "comp_carga"},
        Visit{"ACADEMICO", "Ingreso de Faltas", "Cargar Archivos USB / eMail", "falta_carga"},
        Visit{"ACADEMICO", "Ingreso de Faltas", "Cargar Archivos con paralelo", "falta_carga1"}));

// Each screen of the menu is opened and closed again as a hasty user would, answering no to whatever it
// asks; afterwards another desktop could take every table.
TEST_F(OpenTables, EveryScreenOfTheMenuLeavesNoTableOpen)
{
    user.takesWhatComes = true;
    // Without a lower bound, a menu with hardly any entries wired would pass, as the loop would
    // have next to nothing to check.
    ASSERT_GT(wiredBars().size(), 50u);
    // How many forms had been shown when the last entry was checked. With 12 shown before and two
    // opened by this entry, mid(12) names just those two in the failure, and the count moves on to
    // 14.
    qsizetype shown = 0;
    chooseEveryBar([&](const QStringList&) {
        EXPECT_TRUE(tablesAreFree()) << user.formsShown.mid(shown).join(", ").toStdString();
        shown = user.formsShown.size();
    });
    // Guards against entries that open nothing: they would leave all tables free without testing a
    // screen.
    EXPECT_GT(user.formsShown.size(), 40);
}

// The full sheet of a student, reached from the browser: its boxes and lists refer to each other.
TEST_F(OpenTables, TheStudentSheetLeavesNoTableOpen)
{
    // The sheet is announced from within the browser's handler, since it opens over the browser,
    // which is still open when the sheet closes.
    user.expectForm("f_e_ver", [&](Screen& browser) {
        user.expectForm("f_am_cr2", [](Screen& sheet) { sheet.click("Salir"); });
        browser.click("Edita Todo");
    });
    choose("ESTUDIANTES", "Ver Estudiantes");
    EXPECT_TRUE(tablesAreFree());
}

// The graduation records hold the roll of graduates to themselves while its editor is open.
TEST_F(OpenTables, TheGraduationRecordsAndTheRollLeaveNoTableOpen)
{
    // The test starts without a G_Miembros file, and the screen says so before its form appears.
    user.expectMessage("No existe archivo de G_Miembros.dbf de acta");
    user.expectForm("actas", [&](Screen& screen) {
        // Yes lets the screen replace the roll that exists and go on to its editor, acta_nom,
        // which is announced next.
        user.expectQuestion("Desea borrar nomina existente ?", Answer::Yes);
        user.expectForm("acta_nom");
        screen.click("Enviar a Nomina de Graduados");
    });
    choose("LISTADOS", "MINISTERIO", "Tercero de Bachillerato");
    EXPECT_TRUE(tablesAreFree());
    // The roll is opened a second time, now by its own menu entry. As the records screen held it
    // exclusively a moment ago, this also shows that the roll can be opened again afterwards.
    user.expectForm("acta_nom");
    choose("LISTADOS", "MINISTERIO", "Nomina de Graduados");
    EXPECT_TRUE(tablesAreFree());
}

} // namespace
} // namespace tavorin
