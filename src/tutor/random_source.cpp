// SPDX-License-Identifier: GPL-3.0-or-later
// Uniform draws for the task generator.
#include "tutor/random_source.h"

#include <chrono>

RandomSource RandomSource::fromClock() {
    return RandomSource(
        static_cast<uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count()));
}

// The engine's raw 64-bit draws mapped by our own rule (multiply and shift, drawing again in the few cases
// that would favour some indices), so that a seed gives the same tasks with any standard library: the
// library's distributions map the same draws differently.
int RandomSource::randomIndex(int n) {
    if (n <= 1)
        return 0;
    const uint64_t range = uint64_t(n);
    const uint64_t unfair = (0 - range) % range; // 2^64 mod n
    for (;;) {
        const unsigned __int128 scaled = static_cast<unsigned __int128>(engine()) * range;
        if (uint64_t(scaled) >= unfair)
            return int(scaled >> 64);
    }
}

double RandomSource::randomFraction() {
    // 53 random bits give every double in [0, 1) on a regular grid, never 1 itself.
    return static_cast<double>(engine() >> 11) * 0x1.0p-53;
}
