#include "harness.h"

#include "maintenance/rules/rebuild.h"

#include <QFile>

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

// What a table file holds, read by the format and not by the engine: its records and how many of
// them carry the deletion mark.
struct Marks {
    qsizetype records = 0;
    qsizetype deleted = 0;
};

Marks marksIn(const QString& path)
{
    QFile file{path};
    if (!file.open(QIODevice::ReadOnly))
        return {-1, -1};
    const QByteArray bytes = file.readAll();
    const auto unsignedAt = [&](int offset, int length) {
        qsizetype value = 0;
        for (int byte = length - 1; byte >= 0; --byte)
            value = value * 256 + static_cast<unsigned char>(bytes[offset + byte]);
        return value;
    };
    const qsizetype records = unsignedAt(4, 4);
    const qsizetype first = unsignedAt(8, 2);
    const qsizetype length = unsignedAt(10, 2);
    if (bytes.size() < first + records * length)
        return {-1, -1};
    Marks marks{.records = records};
    for (qsizetype record = 0; record < records; ++record)
        marks.deleted += bytes[first + record * length] == '*' ? 1 : 0;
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
    timeOnCopies(state, pack, prepare, check);
}

} // namespace

BENCHMARK(rebuild)->Name("rebuild")->Apply(atAllSizes);
BENCHMARK(packGrades)->Name("pack_grades")->Apply(atBothSizes);

} // namespace tavorin
