#include "core/rules/tables/history.h"
#include "exchange/rules/grade_package.h"
#include "exchange/screens/returned_files.h"
#include "platform/base/files.h"
#include "platform/base/temporary_folder.h"
#include "support/tools.h"
#include "support/year_calculations.h"

namespace tavorin {
namespace {

// The sample school with a year of marks, calculated, so that every column has something to show.
class EveryGrid : public testing::Test, public School {
protected:
    EveryGrid() : School{{.students = 100, .graded = true}}
    {
        calculateTheYearAtOnce(run);
        user.takesWhatComes = true;
        user.looksAt = [this](QWidget& form) {
            looked << form.objectName();
            clipped << clippedIn(form);
        };
    }

    QStringList looked;
    QStringList clipped;
};

// A heading that runs over its column, or a code or a name that its column shows only in part.
TEST_F(EveryGrid, EveryGridOfTheMenuShowsItsHeadingsAndCellsWhole)
{
    // The generation sets every result back to be calculated again, and the screens after it would
    // show those columns empty.
    chooseEveryBar([this](const QStringList& path) {
        if (path.value(1) == "Genera Materia-Estudiante")
            calculateTheYearAtOnce(run);
    });
    // Screens that a button of another opens.
    struct Inner {
        const char* pad;
        const char* bar;
        const char* subBar;
        const char* form;
        const char* button;
    };
    for (const Inner& inner :
         {Inner{"ACADEMICO", "Observaciones", "", "alu_consulta", "NOTAS"},
          Inner{"LISTADOS", "Aptos presentarse a E.Grado", "", "sexto_aptos", "Procesar"},
          Inner{"ACADEMICO", "Ingreso de Faltas", "por Materia, por Parcial", "falta_p", "Continuar"},
          Inner{"ACADEMICO", "Ingreso de Faltas", "por Estudiante", "falta_est", "Modificar Faltas"},
          Inner{"ACADEMICO", "Ingreso de Faltas", "Ingresar Atrasos Diarios", "atraso", "Ingresar"}}) {
        user.expectForm(inner.form, [&](Screen& screen) { screen.click(inner.button); });
        choose(inner.pad, inner.bar, inner.subBar);
    }
    for (const char* form :
         {"actas", "sexto_aptos1", "alu_notas", "estadistica_ver", "f_pro_mat", "mej_bach"})
        EXPECT_TRUE(looked.contains(form)) << form;
    EXPECT_GT(looked.size(), 60);
    EXPECT_EQ(clipped.join('\n').toStdString(), "");
}

// A returned file of each partial of the first quimestre, as the teacher sent it back.
TEST_F(EveryGrid, TheViewersOfAReturnedFileShowItWhole)
{
    const TemporaryFolder staged;
    const Table header = DataFolder{staged.path()}.create(prof_tmp::fileName, prof_tmp::gradeFields());
    const Record row = header.append([&](const Record& line) {
        line.copyFrom(run.open(tables::G_PRO_MAT).first(startsWith(pro_mat::cod_mat, "D3")));
    });
    ASSERT_FALSE(row[pro_mat::cod_mat].isEmpty());
    for (const int partial : {1, 2}) {
        const Period period{Quimestre::First, partial};
        const TemporaryFolder folder;
        writeGradeClassFiles(run, header, period, Sexes::Todos, false, folder.path(),
                             [](const QString&, Tone) {});
        const QString name =
            QDir{folder.path()}.entryList({"*.dbf"}).filter(QRegularExpression{"^\\d"}).value(0);
        ASSERT_FALSE(name.isEmpty());
        const Table file = Table::parse(files::read(folder.path(name)), name.chopped(4));
        user.expectForm(QString{"nota1%1d"}.arg(partial), [&](Screen& viewer) { viewer.click("Tareas"); });
        viewReturnedFile(run, file, row, period);
    }
    EXPECT_TRUE(looked.contains("nota-ta"));
    EXPECT_EQ(clipped.join('\n').toStdString(), "");
}

} // namespace
} // namespace tavorin
