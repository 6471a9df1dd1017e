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

// What a batch writes, and in how many records at the least, in the sample school of the benchmark.
using Writes = std::vector<Written> (*)(School&);

qsizetype recordsOf(School& school, const Schema& table)
{
    return school.run.open(table).recordCount();
}

// The composites of the first quimestre take every mark, letter and absence of its partials, their
// averages, the exam and the grade. Of the sample's subjects, some one in twenty is a composite.
std::vector<Written> compositeMarks(School& school)
{
    std::vector<const AnyField*> fields{&mates::exam(Quimestre::First),
                                        &mates::quimestreGrade(Quimestre::First)};
    for (const Period period : partialsOf(Quimestre::First)) {
        for (int number = 1; number <= 5; ++number)
            fields.push_back(&mates::component(period, number));
        for (const AnyField* field :
             std::initializer_list<const AnyField*>{&mates::partial(period), &mates::behaviour(period),
                                                    &mates::justified(period), &mates::unjustified(period)})
            fields.push_back(field);
    }
    return {{"G_MATES.dbf", fields, recordsOf(school, tables::G_MATES) / 40}};
}

// Every graded record of the sample has its first partial's marks: all but those of the initial
// levels and the composites.
std::vector<Written> firstPartialAverages(School& school)
{
    return {{"G_MATES.dbf", {&mates::partial(allPartials.front())}, recordsOf(school, tables::G_MATES) / 2}};
}

// Every student from second grade on has his letters.
std::vector<Written> partialLettersOfStudents(School& school)
{
    std::vector<const AnyField*> fields;
    for (const Period period : partialsOf(Quimestre::First))
        fields.push_back(&estno::behaviour(period));
    return {{"G_ESTNO.dbf", fields, recordsOf(school, tables::G_ESTNO) / 2}};
}

// Each secondary subject is classified.
std::vector<Written> classification(School& school)
{
    return {{"G_MATES.dbf",
             {&mates::pro_not, &mates::suple_n, &mates::pro_def, &mates::gracia_n, &mates::suple},
             recordsOf(school, tables::G_MATES) / 4}};
}

// The definitive grade and gracia state of each subject that the classification left without a grade
// (some one in fifty of the sample's), and each secondary student's result.
std::vector<Written> results(School& school)
{
    return {{"G_MATES.dbf", {&mates::gracia_n, &mates::pro_def}, recordsOf(school, tables::G_MATES) / 100},
            {"G_ESTNO.dbf", {&estno::ap_re}, recordsOf(school, tables::G_ESTNO) / 4}};
}

// The averages of each approved secondary student.
std::vector<Written> studentAverages(School& school)
{
    return {{"G_ESTNO.dbf",
             {&estno::gracia, &estno::aprov1q, &estno::aprov2q, &estno::aprov_q, &estno::aprov},
             recordsOf(school, tables::G_ESTNO) / 4}};
}

void batch(benchmark::State& state, Step timed, const std::vector<Step>& before, Writes writes)
{
    const auto prepare = [&](School& school) {
        for (const Step step : before)
            take(school, step);
    };
    timeOnCopies(
        state, [&](School& school) { take(school, timed); }, prepare, writes(sampleSchool(state)));
}

BENCHMARK_CAPTURE(batch, subg, composites, {}, compositeMarks)->Name("cal_subg")->Apply(atAllSizes);
BENCHMARK_CAPTURE(batch, prom, onePartial, {forgetFirstPartial}, firstPartialAverages)
    ->Name("cal_prom")
    ->Apply(atAllSizes);
BENCHMARK_CAPTURE(batch, comp, partialLetters, {composites}, partialLettersOfStudents)
    ->Name("cal_comp")
    ->Apply(atAllSizes);
BENCHMARK_CAPTURE(batch, supl, classifySecondary, {allQuimestreGrades}, classification)
    ->Name("cal_supl")
    ->Apply(atAllSizes);
BENCHMARK_CAPTURE(batch, ap, approval, {allQuimestreGrades, classifySecondary}, results)
    ->Name("cal_ap")
    ->Apply(atAllSizes);
BENCHMARK_CAPTURE(batch, aprov, finalAverages, {allQuimestreGrades, classifySecondary, approval},
                  studentAverages)
    ->Name("cal_aprov")
    ->Apply(atAllSizes);

} // namespace
} // namespace tavorin
