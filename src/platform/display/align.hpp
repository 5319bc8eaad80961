#pragma once

#include <string_view>

namespace gelatrix {

enum class Align { Left, Center, Right, Top = Left, Bottom = Right };

// Reads "center", and "right" or "bottom"; any other word means the left or the top.
constexpr Align parseAlign(std::string_view word) {
    return word == "center" ? Align::Center : word == "right" || word == "bottom" ? Align::Right : Align::Left;
}

// Where something of that size begins in that much room.
constexpr double alignedStart(Align align, double room, double size) {
    return (room - size) * static_cast<int>(align) / 2;
}

}  // namespace gelatrix
