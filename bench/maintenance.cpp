#include "harness.h"

#include "maintenance/rules/rebuild.h"

namespace tavorin {
namespace {

// Of what the rebuild writes, the grade records' copies of each partial's evaluation change in every
// graded record of the sample, which has none.
void rebuild(benchmark::State& state)
{
    std::vector<const AnyField*> derived;
    for (const Quimestre quimestre : quimestres)
        derived.push_back(&mates::partialsMean(quimestre));
    for (const Period period : allPartials)
        derived.push_back(&mates::evaluationCopy(period));
    const qsizetype grades = sampleSchool(state).run.open(tables::G_MATES).recordCount();
    timeOnCopies(state,
                 [](School& school) {
                     for (const TableRebuild& table : rebuiltTables())
                         rebuildTable(school.run.folder, table);
                     addMissingListTables(school.run.folder);
                 },
                 {}, {{"G_MATES.dbf", derived, grades / 2}});
}

// A table file's records and how many of them carry the deletion mark, read by the format.
struct Marks {
    qsizetype records = 0;
    qsizetype deleted = 0;
};

Marks marksIn(const QString& path)
{
    const FileFields read = readFileFields(path);
    if (!read.failure.empty())
        return {-1, -1};
    Marks marks{.records = read.records};
    for (qsizetype record = 0; record < read.records; ++record)
        marks.deleted += read.deleted(record) ? 1 : 0;
    return marks;
}

// A tenth of the grade records marked deleted, as a year of withdrawals and changes of subject leaves.
void packGrades(benchmark::State& state)
{
    const qsizetype records = marksIn(sampleSchool(state).path("G_MATES.dbf")).records;
    const qsizetype marked = (records + 9) / 10;
    Marks prepared;
    const auto prepare = [&](School& school) {
        const Table grades = school.run.open(tables::G_MATES);
        WriteBatch batch{grades};
        for (int number = 1; number <= grades.recordCount(); number += 10)
            grades.record(number).markDeleted();
        batch.commit();
        prepared = marksIn(school.path("G_MATES.dbf"));
    };
    const auto pack = [](School& school) {
        const Table grades = school.run.open(tables::G_MATES);
        const Exclusive alone{grades};
        grades.pack();
    };
    // The marks reached the file, and the pack took out the records that carry them and no other.
    const auto check = [&](School& school) -> std::string {
        const Marks packed = marksIn(school.path("G_MATES.dbf"));
        if (prepared.deleted < marked || packed.deleted != 0 || packed.records != records - prepared.deleted)
            return QString{
                "%1 of %2 grade records marked deleted, then %3 records (%4 deleted) after the pack"}
                .arg(prepared.deleted)
                .arg(records)
                .arg(packed.records)
                .arg(packed.deleted)
                .toStdString();
        return {};
    };
    // And the records that stay are those of the untimed pack, in its order.
    timeOnCopies(state, pack, prepare, {{"G_MATES.dbf", {&mates::num_mat, &mates::cod_mat}, marked}}, check);
}

} // namespace

BENCHMARK(rebuild)->Name("rebuild")->Apply(atAllSizes);
BENCHMARK(packGrades)->Name("pack_grades")->Apply(atBothSizes);

} // namespace tavorin
