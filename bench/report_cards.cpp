#include "harness.h"

#include "documents/rules/class_year.h"
#include "support/printed.h"

namespace tavorin {
namespace {

void prepareClass(School& school)
{
    Progress progress{[](const QString&, int, int) { return true; }};
    calculateClassYear({school.run.folder, progress}, {"B1", "A", "001"}, school.run.settings);
    school.addArtwork();
    addLayouts(school.run, {"libreta1c"});
}

// From "todos" through the preview and the printer prompt, for the quimestre summary of one class.
void cardsPdf(benchmark::State& state)
{
    const auto printClass = [&](School& school) {
        state.PauseTiming();
        school.user.expectForm("f_libreta", [&](Screen& screen) {
            screen.fill("Grado/ Curso:", "B1").fill("Paralelo:", "A").click("Filtrar").click("C#4");
            state.counters["cards"] = screen.rows();
            school.user.expectForm("ver_repo");
            school.user.expectPrinter(school.path("../cards.pdf"));
            state.ResumeTiming();
            screen.click("todos");
            state.PauseTiming();
        });
        school.choose("LISTADOS", "Libreta 2º grado a 3º curso");
        state.ResumeTiming();
    };
    // A card for each student of the class at the least.
    timeOnCopies(state, printClass, prepareClass, [&](School& school) {
        return printedPages(school.path("../cards.pdf"), static_cast<int>(state.counters["cards"]));
    });
}
BENCHMARK(cardsPdf)->Name("cards_pdf")->Apply(atBothSizes);

} // namespace
} // namespace tavorin
