#pragma once

#include "support/school.h"

#include <benchmark/benchmark.h>

namespace tavorin {

// Every benchmark is declared alike: BENCHMARK(openClass)->Name("open_class")->Apply(atBothSizes);
void atBothSizes(benchmark::internal::Benchmark* benchmark);

// The floor, the generation, the batches and the rebuild also run at 100,000 students. A run without a
// filter of its own leaves that size out; a filter that matches it runs it, as
// tavorin-bench --benchmark_filter='^(floor|generate|rebuild|cal_.*)/100000/' does. The school takes a
// few minutes to make, and some 10 GB of disk with the copies of the batches.
constexpr int largeSchool = 100'000;
void atAllSizes(benchmark::internal::Benchmark* benchmark);

// The graded sample school of the benchmark's size, made once for the whole run. Only to be read.
School& sampleSchool(const benchmark::State& state);

// Times `work` on a fresh copy of the sample school in each round. Making the copy, `prepare` and
// removing the copy are not timed, and the copy is on the disk before the clock starts. `check`, not
// timed either, says what the round failed to do, if anything: the benchmark then fails with it.
using Check = std::function<std::string(School&)>;
void timeOnCopies(benchmark::State& state, const std::function<void(School&)>& work,
                  const std::function<void(School&)>& prepare = {}, const Check& check = {});

// For a work that times only a part of itself, in place of the state's own: they stop and restart the
// clock of the rounds, and do nothing in the untimed run that the checks of the rounds compare with.
void pauseTiming(benchmark::State& state);
void resumeTiming(benchmark::State& state);

// A table file read by its format, not by the engine: what reached the disk, whatever a cache holds.
// For every record, its deletion mark and then the bytes of the fields asked for, in their order.
struct FileFields {
    std::string failure; // why the file could not be read so; empty when it was
    qsizetype records = 0;
    qsizetype width = 1; // of one record's share of `bytes`
    QByteArray bytes;
    std::vector<std::pair<QString, qsizetype>> fields; // each with its start in a record's share

    QByteArrayView of(qsizetype record) const { return QByteArrayView{bytes}.sliced(record * width, width); }
    bool deleted(qsizetype record) const { return bytes[record * width] == '*'; }
};
FileFields readFileFields(const QString& path, const std::vector<const AnyField*>& fields = {});

// Fields that a batch writes in a table file, named relative to the school's folder, and the least
// number of records in which a run of it must change them. `before` is the file they are compared
// with, when the batch writes into another.
struct Written {
    QString file;
    std::vector<const AnyField*> fields;
    qsizetype least = 1;
    QString before = {};
};

// As the other, checking what every round wrote against one untimed run of the same work made on a
// fresh copy before the rounds: the fields in `written` of every record of each file, read from the
// file's bytes, must be those that run left. That run must have changed at least `least` records of
// each file, so that a batch that commits nothing fails at once. `check`, if any, is also asked.
void timeOnCopies(benchmark::State& state, const std::function<void(School&)>& work,
                  const std::function<void(School&)>& prepare, const std::vector<Written>& written,
                  const Check& check = {});

// For a work that prints or saves: what its file lacks, read by an independent reader, or nothing.
std::string printedPages(const QString& pdf, int least);
std::string savedRows(const QString& workbook, int least); // the rows of its first sheet

// When the program was started as the probe of the memory benchmark: what it must exit with.
std::optional<int> runProbe(int argc, char** argv);

} // namespace tavorin
