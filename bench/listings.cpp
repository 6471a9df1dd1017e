#include "harness.h"

#include "platform/tables/change_each.h"
#include "support/printed.h"

namespace tavorin {
namespace {

// From "Imprimir" through the level written into every record, the preview and the printer prompt.
// The sample's students come with their level, which is taken away first so that there is one to write
// into each student of a school level.
void statisticsPdf(benchmark::State& state)
{
    const auto print = [&](School& school) {
        pauseTiming(state);
        school.user.expectForm("estadistica", [&](Screen& screen) {
            school.user.expectForm("ver_repo");
            school.user.expectPrinter(school.path("../statistics.pdf"));
            resumeTiming(state);
            screen.click("Imprimir");
            pauseTiming(state);
        });
        school.choose("LISTADOS", "Estadistica", "Alumnos Matriculados");
        resumeTiming(state);
    };
    const auto prepare = [](School& school) {
        school.addArtwork();
        addLayouts(school.run, {"e_matric"});
        changeEach(school.run.select(tables::G_ESTNO),
                   [](const Record& student) { student.set(estno::ord, ""); });
    };
    const qsizetype students = sampleSchool(state).run.open(tables::G_ESTNO).recordCount();
    timeOnCopies(state, print, prepare, {{"G_ESTNO.dbf", {&estno::ord}, students / 2}},
                 [](School& school) { return printedPages(school.path("../statistics.pdf"), 1); });
}
BENCHMARK(statisticsPdf)->Name("statistics_pdf")->Apply(atBothSizes);

// From the confirmation to the saved workbook of every student of the campus.
void censusXlsx(benchmark::State& state)
{
    School& sample = sampleSchool(state);
    const int campus = static_cast<int>(
        sample.run.select(tables::G_ESTNO, estno::cod_ext == sample.run.campus.cod_ext).size());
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
    // Its last row is that of the campus's last student.
    timeOnCopies(state, send, {}, [&](School& school) {
        return school.user.opened.isEmpty() ? std::string{"no workbook was saved"}
                                            : savedRows(school.user.opened.back(), campus / 2);
    });
}
BENCHMARK(censusXlsx)->Name("census_xlsx")->Apply(atBothSizes);

} // namespace
} // namespace tavorin
