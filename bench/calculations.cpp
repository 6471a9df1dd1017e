#include "harness.h"

#include "grades/calculations/rules/approval.h"
#include "grades/calculations/rules/averages.h"
#include "grades/calculations/rules/behaviour.h"
#include "grades/calculations/rules/composites.h"
#include "grades/calculations/rules/final_averages.h"
#include "grades/calculations/rules/supplementary.h"
#include "platform/tables/change_each.h"

namespace tavorin {
namespace {

using Step = void (*)(const Calculation&);

void composites(const Calculation& calculation)
{
    calculateComposites(calculation, Quimestre::First, "");
}

// The sample school holds the partial averages that came with its marks. They are taken away first,
// so that the batch has every record to write.
void forgetFirstPartial(const Calculation& calculation)
{
    changeEach(calculation.folder.select(tables::G_MATES),
               [](const Record& subject) { subject.set(mates::partial(allPartials.front()), {}); });
}

void onePartial(const Calculation& calculation)
{
    calculatePartialAverages(calculation, allPartials.front());
}

void partialLetters(const Calculation& calculation)
{
    calculatePartialBehaviour(calculation, Quimestre::First);
}

void approval(const Calculation& calculation)
{
    if (awaitsClassification(calculation.folder))
        throw Error{"Faltan los supletorios"};
    approveSecondary(calculation);
}

void finalAverages(const Calculation& calculation)
{
    if (awaitsClassification(calculation.folder))
        throw Error{"Faltan los supletorios"};
    calculateSecondaryFinalAverages(calculation);
}

void allQuimestreGrades(const Calculation& calculation)
{
    for (const Quimestre quimestre : quimestres) {
        calculateComposites(calculation, quimestre, "");
        for (const Period period : partialsOf(quimestre))
            calculatePartialAverages(calculation, period);
        calculateQuimestreGrades(calculation, quimestre);
    }
}

void take(School& school, Step step)
{
    // With a wait window to keep up, as on the screens.
    Progress progress{[](const QString&, int, int) { return true; }};
    step({school.run.folder, progress});
}

void batch(benchmark::State& state, Step timed, const std::vector<Step>& before)
{
    const auto prepare = [&](School& school) {
        for (const Step step : before)
            take(school, step);
    };
    timeOnCopies(
        state, [&](School& school) { take(school, timed); }, prepare);
}

BENCHMARK_CAPTURE(batch, subg, composites, {})->Name("cal_subg")->Apply(atAllSizes);
BENCHMARK_CAPTURE(batch, prom, onePartial, {forgetFirstPartial})->Name("cal_prom")->Apply(atAllSizes);
BENCHMARK_CAPTURE(batch, comp, partialLetters, {composites})->Name("cal_comp")->Apply(atAllSizes);
BENCHMARK_CAPTURE(batch, supl, classifySecondary, {allQuimestreGrades})->Name("cal_supl")->Apply(atAllSizes);
BENCHMARK_CAPTURE(batch, ap, approval, {allQuimestreGrades, classifySecondary})
    ->Name("cal_ap")
    ->Apply(atAllSizes);
BENCHMARK_CAPTURE(batch, aprov, finalAverages, {allQuimestreGrades, classifySecondary, approval})
    ->Name("cal_aprov")
    ->Apply(atAllSizes);

} // namespace
} // namespace tavorin
