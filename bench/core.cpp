#include "harness.h"

#include "app/entries.h"
#include "app/program.h"
#include "core/rules/generation.h"
#include "core/rules/indexes.h"

namespace tavorin {
namespace {

// From the launch up to the login dialog, in a folder that has been used before.
void startUp(benchmark::State& state)
{
    School school{sampleSchool(state).path()};
    writeMissingIndexes(school.run.folder);
    for (auto _ : state) {
        Run run{school.user, school.path()};
        Program program{run, allEntries()};
        if (!program.openSchool())
            state.SkipWithError("the school did not open");
        settle();
    }
}

void generateAgain(benchmark::State& state)
{
    School school{sampleSchool(state).path()};
    Progress progress;
    generateGradeRecords(school.run.folder, progress);
    for (auto _ : state)
        generateGradeRecords(school.run.folder, progress);
}

} // namespace

BENCHMARK(startUp)->Name("startup")->Apply(atBothSizes);
BENCHMARK(generateAgain)->Name("generate")->Apply(atAllSizes);

} // namespace tavorin
