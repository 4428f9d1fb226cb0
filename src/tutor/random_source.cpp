// SPDX-License-Identifier: GPL-3.0-or-later
// Uniform draws for the task generator.
#include "tutor/random_source.h"

#include <chrono>

RandomSource RandomSource::fromClock() {
    return RandomSource(
        static_cast<uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count()));
}

int RandomSource::randomIndex(int n) {
    if (n <= 1)
        return 0;
    return std::uniform_int_distribution<int>(0, n - 1)(engine);
}

double RandomSource::randomFraction() {
    // 53 random bits give every double in [0, 1) on a regular grid, never 1 itself.
    return static_cast<double>(engine() >> 11) * 0x1.0p-53;
}
