#include "harness.h"

#include "grades/entry/screens/class_grids.h"
#include "grades/entry/screens/initial_grids.h"

namespace tavorin {
namespace {

// A class launcher of course `curso`, parallel A, with the class's first subject chosen, through the
// real window.
struct ClassLauncher {
    QString form;
    QString courseButton;
    QString curso;
    const Schema& records;
    void (*open)(Run& run);
};

const ClassLauncher partials{"nota", "8vo. (B1)", "B1", tables::G_MATES, nota};
const ClassLauncher initialLevels{"nota_i", "1er. Grado (P1)", "P1", tables::G_INICIAL, nota_i};

void inLauncher(School& school, const ClassLauncher& launcher, const std::function<void(Screen&)>& work)
{
    const QString subject =
        school.run.open(launcher.records).first(mates::curso == launcher.curso)[mates::cod_mat];
    school.user.expectForm(launcher.form, [&](Screen& screen) {
        screen.click(launcher.courseButton).pick("Codigo materia:", subject);
        work(screen);
    });
    launcher.open(school.run);
}

void inLauncher(School& school, const std::function<void(Screen& launcher)>& work)
{
    inLauncher(school, partials, work);
}

// From "Continuar" to the grid of the first partial painted with the class's records.
void openFirstPartial(benchmark::State& state, const ClassLauncher& launcher, const QString& grid)
{
    School& school = sampleSchool(state);
    inLauncher(school, launcher, [&](Screen& screen) {
        for (auto _ : state) {
            school.user.expectForm(grid, [&](Screen& painted) {
                painted.window().repaint();
                state.PauseTiming();
                if (painted.rows() == 0)
                    state.SkipWithError("the class is empty");
            });
            screen.click("Continuar");
            state.ResumeTiming();
        }
    });
}

void openGrid(benchmark::State& state)
{
    openFirstPartial(state, partials, "nota11");
}

void openInitialGrid(benchmark::State& state)
{
    openFirstPartial(state, initialLevels, "nota_i11");
}

// Leaving a mark's cell: the mark is stored, the partial average recomputed and the grid repainted.
void enterMark(benchmark::State& state)
{
    School school{sampleSchool(state).path()};
    inLauncher(school, [&](Screen& launcher) {
        school.user.expectForm("nota11", [&](Screen& grid) {
            int mark = 0;
            for (auto _ : state) {
                state.PauseTiming();
                grid.clickCell(0, "Tareas").type(QString::number(6 + mark++ % 4));
                state.ResumeTiming();
                grid.press(Qt::Key_Tab);
                grid.window().repaint();
            }
        });
        launcher.click("Continuar");
    });
}

} // namespace

BENCHMARK(openGrid)->Name("open_grid")->Apply(atBothSizes);
BENCHMARK(openInitialGrid)->Name("open_initial_grid")->Apply(atBothSizes);
BENCHMARK(enterMark)->Name("enter_mark")->Apply(atBothSizes);

} // namespace tavorin
