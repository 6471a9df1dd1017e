#include "core/rules/tables/all.h"
#include "support/school.h"

namespace tavorin {
namespace {

struct Visit {
    const char* pad;
    const char* bar;
    const char* subBar;
    const char* form;
};

// A screen that keeps its tables after it closes leaves the desktop unable to pack, close the year or
// restore a backup until it restarts.
class OpenTables : public testing::Test, public School {
protected:
    OpenTables()
    {
        const Record subject = addSubject("B1 01", "LENGUA");
        addGrades(addStudent("MORA PAZ", "ANA"), subject);
    }

    // As the closing and packing ask: another desktop takes the tables to itself.
    void expectTablesFree()
    {
        DataFolder other{path()};
        for (const Schema* table : {&tables::G_ESTNO, &tables::G_MATES, &tables::G_MATER})
            EXPECT_TRUE(Exclusive{other.open(*table)}) << table->name;
    }
};

class HeavyScreen : public OpenTables, public testing::WithParamInterface<Visit> {};

TEST_P(HeavyScreen, AScreenLeavesNoTableOpenWhenItCloses)
{
    const Visit visit = GetParam();
    user.expectForm(visit.form);
    choose(visit.pad, visit.bar, visit.subBar);
    expectTablesFree();
}

INSTANTIATE_TEST_SUITE_P(
    Menu, HeavyScreen,
    testing::Values(Visit{"ESTUDIANTES", "Ver Estudiantes", "", "f_e_ver"},
                    Visit{"ESTUDIANTES", "Retirados", "", "f_retirado"},
                    Visit{"ESTUDIANTES", "Inscripciones", "", "f_inscrip"},
                    Visit{"MATERIAS", "Materias", "", "mater_ver"},
                    Visit{"PERSONAL", "Docentes", "", "f_profe"},
                    Visit{"ACADEMICO", "Matriculas", "", "f_am_cre"},
                    Visit{"ACADEMICO", "Notas 2º Grado a 3º Bachiller", "Notas Parciales / Exámen", "nota"},
                    Visit{"ACADEMICO", "Notas 2º Grado a 3º Bachiller", "Notas por Alumno", "nota_al"},
                    Visit{"ACADEMICO", "Ingreso de Comportamiento", "Parciales / Quimestre", "comp"},
                    Visit{"ACADEMICO", "Calculo Promedios Notas", "", "cal_prom"},
                    Visit{"PERSONAL", "Carga Horaria", "", "f_pro_mat"},
                    Visit{"LISTADOS", "Libreta 2º grado a 3º curso", "", "f_libreta"},
                    Visit{"LISTADOS", "Libreta Inicial - 1º grado", "", "f_libreta_i"},
                    Visit{"LISTADOS", "MINISTERIO", "Promoción / Hoja / Registro", "certificado"},
                    Visit{"LISTADOS", "Libro de Matricula / Certificados", "", "cer_mat"}));

// The full sheet of a student, reached from the browser: its boxes and lists refer to each other.
TEST_F(OpenTables, TheStudentSheetLeavesNoTableOpen)
{
    user.expectForm("f_e_ver", [&](Screen& browser) {
        user.expectForm("f_am_cr2", [](Screen& sheet) { sheet.click("Salir"); });
        browser.click("Edita Todo");
    });
    choose("ESTUDIANTES", "Ver Estudiantes");
    expectTablesFree();
}

} // namespace
} // namespace tavorin
