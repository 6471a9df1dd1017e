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
// Printing marks each student of the class as printed, and gives each of his subjects the mean of
// its partials and the quimestre's absences.
void cardsPdf(benchmark::State& state)
{
    const auto printClass = [&](School& school) {
        pauseTiming(state);
        school.user.expectForm("f_libreta", [&](Screen& screen) {
            screen.fill("Grado/ Curso:", "B1").fill("Paralelo:", "A").click("Filtrar").click("C#4");
            state.counters["cards"] = screen.rows();
            school.user.expectForm("ver_repo");
            school.user.expectPrinter(school.path("../cards.pdf"));
            resumeTiming(state);
            screen.click("todos");
            pauseTiming(state);
        });
        school.choose("LISTADOS", "Libreta 2º grado a 3º curso");
        resumeTiming(state);
    };
    Run& sample = sampleSchool(state).run;
    const Condition inClass =
        mates::curso == "B1" && mates::paral == "A" && mates::cod_ext == sample.campus.cod_ext;
    const auto students = static_cast<qsizetype>(sample.select(tables::G_ESTNO, inClass).size());
    const auto subjects = static_cast<qsizetype>(sample.select(tables::G_MATES, inClass).size());
    const std::vector<Written> written{
        {"G_ESTNO.dbf", {&estno::marca}, students},
        {"G_MATES.dbf",
         {&mates::partialsMean(Quimestre::First), &mates::unjustified(Quimestre::First),
          &mates::justified(Quimestre::First)},
         subjects}};
    // A card for each student of the class at the least.
    timeOnCopies(state, printClass, prepareClass, written, [&](School& school) {
        return printedPages(school.path("../cards.pdf"), static_cast<int>(students));
    });
}
BENCHMARK(cardsPdf)->Name("cards_pdf")->Apply(atBothSizes);

} // namespace
} // namespace tavorin
