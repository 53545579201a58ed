// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <random>

// The program's source of uniform random numbers: a 64-bit Mersenne Twister, seeded from
// the system's entropy source unless a fixed seed is given (tests and benchmarks).
class RandomGenerator {
public:
    RandomGenerator();
    explicit RandomGenerator(std::uint64_t seed);

    void reseedFromDevice();
    void seed(std::uint64_t seed);

    // A float of 24 random bits, so 0 <= r <= 1 - 2^-24 exactly: unlike
    // std::generate_canonical<float>, this never rounds up to 1.
    float uniform();

private:
    std::mt19937_64 engine_;
};

// Guards a uniform value read from any source: values at or above 1 become the largest
// float below 1, so that a draw's bound itself can never come out.
float belowOne(float r);
