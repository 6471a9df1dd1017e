#include "harness.h"

#include "platform/forms/form.h"

namespace tavorin {
namespace {

// The grid over every grade record of the school, some 450,000 rows at the larger size: from the
// top to the last row and a few pages back, through the real window.
void scrollGrades(benchmark::State& state)
{
    School& school = sampleSchool(state);
    View grades{school.run.open(tables::G_MATES)};
    const GridColumns columns{column(mates::num_mat), column(mates::apellid), column(mates::cod_mat),
                              column(mates::partial(Period::fromCode(1))), column(mates::pro_def)};
    for (auto _ : state) {
        school.user.expectForm("cuadricula", [&](Screen& form) {
            form.press(Qt::Key_End, Qt::ControlModifier);
            for (int page = 0; page < 10; ++page)
                form.press(Qt::Key_PageUp);
            if (form.currentRow() < grades.size() / 2)
                state.SkipWithError("the grid did not reach its end");
        });
        Form form{school.user, "cuadricula", "Notas"};
        form.show(Column{grid(grades, columns), Row{stretch, closeButton()}});
    }
    state.counters["rows"] = grades.size();
}

} // namespace

BENCHMARK(scrollGrades)->Name("grid_scroll")->Apply(atBothSizes);

} // namespace tavorin
