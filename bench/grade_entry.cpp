#include "harness.h"

#include "grades/entry/screens/class_grids.h"

namespace tavorin {
namespace {

// The launcher of a class of 8vo. A, with its first subject chosen, through the real window.
void inLauncher(School& school, const std::function<void(Screen& launcher)>& work)
{
    const QString subject = school.run.open(tables::G_MATES).first(mates::curso == "B1")[mates::cod_mat];
    school.user.expectForm("nota", [&](Screen& launcher) {
        launcher.click("8vo. (B1)").pick("Codigo materia:", subject);
        work(launcher);
    });
    nota(school.run);
}

// From "Continuar" to the grid painted with the class's records.
void openGrid(benchmark::State& state)
{
    School& school = sampleSchool(state);
    inLauncher(school, [&](Screen& launcher) {
        for (auto _ : state) {
            school.user.expectForm("nota11", [&](Screen& grid) {
                grid.window().repaint();
                state.PauseTiming();
                if (grid.rows() == 0)
                    state.SkipWithError("the class is empty");
            });
            launcher.click("Continuar");
            state.ResumeTiming();
        }
    });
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
BENCHMARK(enterMark)->Name("enter_mark")->Apply(atBothSizes);

} // namespace tavorin
