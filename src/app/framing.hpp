#pragma once

#include "platform/display/geometry.hpp"

namespace gelatrix {

// What a window of 16 by 9 shows: the game's view, with the touch keys on either side.
constexpr Rect WIDE_STAGE{-214, 0, 978, 550};

// The part of the stage to show in a window: the game's view as large as leaves room for the touch keys,
// beside it or under it.
Rect frameStage(double windowWidth, double windowHeight);

}  // namespace gelatrix
