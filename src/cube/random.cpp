// Uniform draws for the task generator.
#include "cube/random.h"

#include <chrono>

TRandom TRandom::FromClock() {
    return TRandom(static_cast<uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count()));
}

int TRandom::RandomIndex(int n) {
    if (n <= 1)
        return 0;
    return std::uniform_int_distribution<int>(0, n - 1)(Engine);
}

double TRandom::RandomFraction() {
    // 53 random bits give every double in [0, 1) on a regular grid, never 1 itself.
    return static_cast<double>(Engine() >> 11) * 0x1.0p-53;
}
