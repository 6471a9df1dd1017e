/*
 * Times two rankings directly on the shared sample school, without a copy for each round.
 */
#include "harness.h"

#include "grades/calculations/rules/rankings.h"

namespace tavorin {
namespace {

// The best averages of the whole school, by the definitive grade.
void rankBest(benchmark::State& state)
{
    School& school = sampleSchool(state);
    for (auto _ : state) {
        // Opened anew in each round, so that opening the folder is part of the time and no round
        // inherits an earlier one's `DataFolder`.
        DataFolder desktop{school.path()};
        Progress progress;
        const Ranking ranking =
            rankBestAverages(desktop, school.run.campus.cod_ext, RankedMoment::Final, progress);
        // Keeps the compiler from discarding a result that nothing else uses.
        benchmark::DoNotOptimize(ranked(ranking.table, mejpro::aprov));
    }
}

void flagBearers(benchmark::State& state)
{
    School& school = sampleSchool(state);
    for (auto _ : state) {
        DataFolder desktop{school.path()};
        const Table ranking = rankFlagBearers(desktop, FlagBearerYears::FromSecond, "", 2);
        benchmark::DoNotOptimize(ranked(ranking, *ranking.field(u"nota6")));
    }
}

} // namespace

BENCHMARK(rankBest)->Name("rank_best")->Apply(atBothSizes);
BENCHMARK(flagBearers)->Name("flag_bearers")->Apply(atBothSizes);

} // namespace tavorin
