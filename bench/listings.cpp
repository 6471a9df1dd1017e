#include "harness.h"

#include "support/printed.h"

namespace tavorin {
namespace {

// From "Imprimir" through the level written into every record, the preview and the printer prompt.
void statisticsPdf(benchmark::State& state)
{
    const auto print = [&](School& school) {
        state.PauseTiming();
        school.user.expectForm("estadistica", [&](Screen& screen) {
            school.user.expectForm("ver_repo");
            school.user.expectPrinter(school.path("../statistics.pdf"));
            state.ResumeTiming();
            screen.click("Imprimir");
            state.PauseTiming();
        });
        school.choose("LISTADOS", "Estadistica", "Alumnos Matriculados");
        state.ResumeTiming();
    };
    timeOnCopies(state, print, [](School& school) {
        school.addArtwork();
        addLayouts(school.run, {"e_matric"});
    });
}
BENCHMARK(statisticsPdf)->Name("statistics_pdf")->Apply(atBothSizes);

// From the confirmation to the saved workbook of every student of the campus.
void censusXlsx(benchmark::State& state)
{
    const auto send = [&](School& school) {
        state.PauseTiming();
        school.user.expectForm("envia_excel", [&](Screen& screen) {
            school.user.expectQuestion("Seguro de enviar a Excel?", Answer::Yes);
            state.ResumeTiming();
            screen.click("Enviar para Censo Estudiantil");
            state.PauseTiming();
        });
        school.choose("LISTADOS", "Enviar a Excel");
        state.ResumeTiming();
    };
    timeOnCopies(state, send);
}
BENCHMARK(censusXlsx)->Name("census_xlsx")->Apply(atBothSizes);

} // namespace
} // namespace tavorin
