// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

// One side of a paired measurement: its counter's name and its work, which returns the
// milliseconds it measured.
struct Turn {
    std::string name;
    std::function<double()> work;
};

// The wall time of work, in milliseconds.
template <typename Work>
double millisecondsOf(Work work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Runs the program's work (the first turn) and its floors in an order that rotates from one
// repetition to the next, so that a drift in the machine's load falls on all of them; each
// repetition reports every turn's milliseconds as "<name>_ms" and the program's against each
// floor as "<floor name>_ratio", whose medians the figures are; eachRepetition, if given, is
// handed each repetition's milliseconds, in the turns' order, to report figures of its own.
inline void alternated(benchmark::State& state, const std::vector<Turn>& turns,
                       const std::function<void(const std::vector<double>& ms)>& eachRepetition = {})
{
    static unsigned rotation = 0;
    for (auto _ : state) {
        std::vector<double> ms(turns.size());
        const unsigned first = rotation++;
        for (std::size_t i = 0; i < turns.size(); ++i) {
            const std::size_t k = (first + i) % turns.size();
            ms[k] = turns[k].work();
        }
        state.SetIterationTime(ms[0] / 1000);
        for (std::size_t k = 0; k < turns.size(); ++k) {
            state.counters[turns[k].name + "_ms"] = ms[k];
            if (k > 0)
                state.counters[turns[k].name + "_ratio"] = ms[0] / ms[k];
        }
        if (eachRepetition)
            eachRepetition(ms);
    }
}
