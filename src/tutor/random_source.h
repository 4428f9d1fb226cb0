// SPDX-License-Identifier: GPL-3.0-or-later
// The program's pseudo-random generator: seeded from the clock at start-up, or fixed in tests.
#pragma once

#include <cstdint>
#include <random>

class RandomSource {
  public:
    explicit RandomSource(uint64_t seed) : engine(seed) {}
    virtual ~RandomSource() = default;
    static RandomSource fromClock();

    // Virtual so that tests can script the draws.
    // A whole number drawn uniformly from 0..n-1 (n >= 1), the same for a seed with any standard library.
    virtual int randomIndex(int n);
    // A real drawn uniformly from [0, 1).
    virtual double randomFraction();

  private:
    std::mt19937_64 engine;
};
