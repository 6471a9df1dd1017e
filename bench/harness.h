#pragma once

#include "support/school.h"

#include <benchmark/benchmark.h>

namespace tavorin {

// Every benchmark is declared alike: BENCHMARK(openClass)->Name("open_class")->Apply(atBothSizes);
void atBothSizes(benchmark::internal::Benchmark* benchmark);

// The graded sample school of the benchmark's size, made once for the whole run. Only to be read.
School& sampleSchool(const benchmark::State& state);

// Times `work` on a fresh copy of the sample school in each round. Making the copy, `prepare` and
// removing the copy are not timed, and the copy is on the disk before the clock starts.
void timeOnCopies(benchmark::State& state, const std::function<void(School&)>& work,
                  const std::function<void(School&)>& prepare = {});

// When the program was started as the probe of the memory benchmark: what it must exit with.
std::optional<int> runProbe(int argc, char** argv);

} // namespace tavorin
