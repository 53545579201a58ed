// SPDX-License-Identifier: GPL-3.0-or-later
// How fast the draw's random source gives numbers: the generator itself, and through the
// runtime as the draw reads it (a virtual call and the guard below 1), each against the
// standard library's uniform float distribution on the same engine, in alternating turns.
#include <benchmark/benchmark.h>

#include <random>

#include "paired.h"
#include "runtime/qt_runtime.h"
#include "runtime/random_generator.h"

namespace {

constexpr int kNumbers = 4'000'000;  // a turn

template <typename Next>
double millisecondsOfNumbers(Next next)
{
    return millisecondsOf([&] {
        for (int i = 0; i < kNumbers; ++i)
            benchmark::DoNotOptimize(next());
    });
}

Turn standardFloor()
{
    return {"floor", [] {
                std::mt19937_64 engine(12345);
                std::uniform_real_distribution<float> distribution(0.0f, 1.0f);
                return millisecondsOfNumbers([&] { return distribution(engine); });
            }};
}

void uniform(benchmark::State& state)
{
    alternated(state, {{"program",
                        [] {
                            RandomGenerator generator(12345);
                            return millisecondsOfNumbers([&] { return generator.uniform(); });
                        }},
                       standardFloor()});
    state.counters["numbers"] = kNumbers;
}

void rnd(benchmark::State& state)
{
    QtRuntime qtRuntime;
    Runtime& runtime = qtRuntime;
    alternated(state,
               {{"program", [&] { return millisecondsOfNumbers([&] { return runtime.Rnd(); }); }}, standardFloor()});
    state.counters["numbers"] = kNumbers;
}

void turns(benchmark::internal::Benchmark* b)
{
    b->Iterations(1)->Repetitions(21)->ReportAggregatesOnly(true)->UseManualTime()->Unit(benchmark::kMillisecond);
}

}  // namespace

BENCHMARK(uniform)->Name("RandomGenerator::uniform")->Apply(turns);
BENCHMARK(rnd)->Name("Runtime::Rnd")->Apply(turns);
