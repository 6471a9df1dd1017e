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

// When the program was started as the probe of the memory benchmark: what it must exit with.
std::optional<int> runProbe(int argc, char** argv);

} // namespace tavorin
