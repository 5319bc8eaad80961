#pragma once

#include "platform/host/random.hpp"

namespace gelatrix {

// A number that lies in memory only under a random mask, drawn anew on every write, so that a memory scanner
// cannot find a score by its value. The arithmetic wraps, so every 32-bit value reads back exactly.
class HiddenNumber {
public:
    explicit HiddenNumber(Random& random, int initial = 0) : random(random) { set(initial); }

    int value() const { return static_cast<int>(stored - mask); }
    void set(int number) {
        mask = static_cast<std::uint32_t>(random.below(2'000'000) - 1'000'000);
        stored = static_cast<std::uint32_t>(number) + mask;
    }
    void add(int amount) { set(static_cast<int>(stored - mask + static_cast<std::uint32_t>(amount))); }

private:
    Random& random;
    std::uint32_t mask = 0;
    std::uint32_t stored = 0;
};

}  // namespace gelatrix
