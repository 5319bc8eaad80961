#pragma once

#include "platform/display/geometry.hpp"

namespace gelatrix {

// The part of the stage in which the game is visible. All that lies around it is the shell's.
constexpr Rect GAME_VIEW{0, 0, 550, 550};

}  // namespace gelatrix
