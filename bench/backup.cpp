/*
 * Times the backup of the sample school's folder into a temporary folder that outlives the loop.
 */
#include "harness.h"

#include "maintenance/rules/backup.h"
#include "platform/base/temporary_folder.h"

namespace tavorin {
namespace {

void backUp(benchmark::State& state)
{
    School& school = sampleSchool(state);
    const TemporaryFolder place;
    // Each pass gets the same destination and name, with nothing cleared in between.
    for (auto _ : state)
        makeBackup(school.run.folder, place.path(), "G20261209");
}

} // namespace

BENCHMARK(backUp)->Name("backup")->Apply(atBothSizes);

} // namespace tavorin
