// SPDX-License-Identifier: GPL-3.0-or-later
// How many numbers a second the draw's random source gives: the generator itself, and
// through the runtime as the draw reads it (a virtual call and the guard below 1).
#include <benchmark/benchmark.h>

#include "runtime/qt_runtime.h"
#include "runtime/random_generator.h"

namespace {

void uniform(benchmark::State& state)
{
    RandomGenerator generator(12345);
    for (auto _ : state)
        benchmark::DoNotOptimize(generator.uniform());
    state.SetItemsProcessed(state.iterations());
}

void rnd(benchmark::State& state)
{
    QtRuntime qtRuntime;
    Runtime& runtime = qtRuntime;
    for (auto _ : state)
        benchmark::DoNotOptimize(runtime.Rnd());
    state.SetItemsProcessed(state.iterations());
}

}  // namespace

BENCHMARK(uniform)->Name("RandomGenerator::uniform")->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(rnd)->Name("Runtime::Rnd")->Repetitions(5)->ReportAggregatesOnly(true);
