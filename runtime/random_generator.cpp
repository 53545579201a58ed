// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/random_generator.h"

#include <array>
#include <cmath>

// Draws floats from an engine seeded by the device or a fixed number, and clamps foreign values.
RandomGenerator::RandomGenerator() { reseedFromDevice(); }

RandomGenerator::RandomGenerator(std::uint64_t seed) : engine_(seed) {}

void RandomGenerator::reseedFromDevice()
{
    std::random_device device;
    std::array<std::uint32_t, 8> words{};
    for (auto& w : words)
        w = device();
    std::seed_seq sequence(words.begin(), words.end());
    engine_.seed(sequence);
}

void RandomGenerator::seed(std::uint64_t seed) { engine_.seed(seed); }

// The top 24 bits fit a float exactly; the largest gives 16777215/16777216.
float RandomGenerator::uniform() { return float(engine_() >> 40) * 0x1.0p-24f; }

float belowOne(float r)
{
    // Negated so that NaN, which fails every comparison, is caught too.
    if (!(r < 1.0f))
        return std::nextafter(1.0f, 0.0f);
    if (!(r >= 0.0f))
        return 0.0f;
    return r;
}
