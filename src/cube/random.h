// The program's pseudo-random generator: seeded from the clock at start-up, or fixed in tests.
#pragma once

#include <cstdint>
#include <random>

class TRandom {
  public:
    explicit TRandom(uint64_t seed) : Engine(seed) {}
    virtual ~TRandom() = default;
    static TRandom FromClock();

    // Virtual so that tests can script the draws.
    // A whole number drawn uniformly from 0..n-1 (n >= 1).
    virtual int RandomIndex(int n);
    // A real drawn uniformly from [0, 1).
    virtual double RandomFraction();

  private:
    std::mt19937_64 Engine;
};
