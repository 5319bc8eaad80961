/*
 * Lists, in rising order, the numbers from 1 to 41 whose level file is embedded, leaving out gaps.
 */
#pragma once

#include <fmt/core.h>

#include <vector>

#include "platform/embedded.hpp"

namespace gelatrix {

inline std::vector<int> shippedLevels() {
    std::vector<int> numbers;
    for (int number = 1; number <= 41; ++number) {
        if (embeddedFile(fmt::format("levels/level-{:02}.xml", number))) numbers.push_back(number);
    }
    return numbers;
}

}  // namespace gelatrix
