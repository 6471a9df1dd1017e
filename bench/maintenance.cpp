#include "harness.h"

#include "maintenance/rules/rebuild.h"

namespace tavorin {
namespace {

void rebuild(benchmark::State& state)
{
    timeOnCopies(state, [](School& school) {
        for (const TableRebuild& table : rebuiltTables())
            rebuildTable(school.run.folder, table);
        addMissingListTables(school.run.folder);
    });
}

// A tenth of the grade records marked deleted, as a year of withdrawals and changes of subject leaves.
void packGrades(benchmark::State& state)
{
    timeOnCopies(
        state,
        [](School& school) {
            const Table grades = school.run.open(tables::G_MATES);
            const Exclusive alone{grades};
            grades.pack();
        },
        [](School& school) {
            const Table grades = school.run.open(tables::G_MATES);
            const WriteBatch batch{grades};
            for (int number = 1; number <= grades.recordCount(); number += 10)
                grades.record(number).markDeleted();
        });
}

} // namespace

BENCHMARK(rebuild)->Name("rebuild")->Apply(atAllSizes);
BENCHMARK(packGrades)->Name("pack_grades")->Apply(atBothSizes);

} // namespace tavorin
