#pragma once

#include <algorithm>
#include <string>

namespace gelatrix::Global {

// A number with zeros in front, to at least `width` characters.
inline std::string zeroes(long number, std::size_t width) {
    constexpr std::size_t MOST_ZEROS = 26;
    const std::string digits = std::to_string(number);
    return std::string(std::min(width - std::min(width, digits.size()), MOST_ZEROS), '0') + digits;
}

// One step towards a target, and never past it.
constexpr double slide(double value, double target, double step) {
    return value < target ? std::min(value + step, target) : std::max(value - step, target);
}

}  // namespace gelatrix::Global
