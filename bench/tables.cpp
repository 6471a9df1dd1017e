#include "harness.h"

#include "platform/base/os_file.h"

#include <unistd.h>

namespace tavorin {
namespace {

// The measure of every other benchmark: the least that it takes to change all the grades.
//
// Two things made it move from run to run, and both are kept off the clock. The room for the file's
// bytes is taken, and its pages touched, once: a fresh buffer in each round came from fresh pages,
// whose faults, zeroing and unmapping cost some 26 ms of processor time a round at 3,000 students
// (40 ms against 14) and 280 ms at 30,000. And each round starts with nothing pending on the disk, as
// the rounds of the batches do (timeOnCopies), so that its sync, which also commits the file system's
// journal, does not carry what the last benchmark left.
//
// Alone, five interleaved repetitions (--benchmark_repetitions=5
// --benchmark_enable_random_interleaving=true) then repeat within 3 % from one run to the next on a
// lightly loaded machine. What still moves is the disk, and it moves from hour to hour: alone at
// 30,000 students the floor read 446 to 475 ms in one hour, 521 to 554 ms in the next and 416 ms
// later. Runs compare only when made one after the other. Two such runs of five among the batches
// agreed within 1 % at 30,000 (416 and 417 ms) and differed by 12 % at 3,000 (43.9 and 49.0 ms),
// where a repetition of ten rounds still carries a slow sync or two; ten repetitions there gave
// 47.3 ms, within 8 % of both.
void rewriteGradeFile(benchmark::State& state)
{
    const QString path = sampleSchool(state).path("G_MATES.dbf");
    QByteArray bytes{OsFile::openToUpdate(path).stamp().size, Qt::Uninitialized};
    bytes.fill('\0');
    for (auto _ : state) {
        state.PauseTiming();
        ::sync();
        state.ResumeTiming();
        const OsFile file = OsFile::openToUpdate(path);
        file.read(0, bytes.data(), bytes.size());
        file.write(0, bytes);
        file.sync();
    }
}

void openClass(benchmark::State& state)
{
    School& school = sampleSchool(state);
    const QString subject = school.run.open(tables::G_MATES).first(mates::curso == "B1")[mates::cod_mat];
    for (auto _ : state) {
        DataFolder desktop{school.path()};
        const View grades = desktop.select(tables::G_MATES, mates::cod_mat == subject && mates::paral == "A",
                                           {mates::apellid, mates::nombres});
        if (grades.empty())
            state.SkipWithError("the class is empty");
    }
}

} // namespace

BENCHMARK(rewriteGradeFile)->Name("floor")->Apply(atAllSizes);
BENCHMARK(openClass)->Name("open_class")->Apply(atBothSizes);

} // namespace tavorin
