#pragma once

#include <cstdint>

namespace gelatrix {

// The game's one source of chance (SplitMix64): a seed gives the same numbers with every compiler.
class Random {
public:
    explicit Random(std::uint64_t seed) : state(seed) {}

    // Uniform in [0, 1).
    double next() {
        std::uint64_t bits = state += 0x9E3779B97F4A7C15;
        bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
        bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
        return static_cast<double>((bits ^ (bits >> 31)) >> 11) * 0x1p-53;
    }

    // A whole number from 0 to count - 1.
    int below(int count) { return static_cast<int>(next() * count); }

private:
    std::uint64_t state;
};

}  // namespace gelatrix
