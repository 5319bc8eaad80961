#include "app/framing.hpp"

namespace gelatrix {

Rect frameStage(double windowWidth, double windowHeight) {
    constexpr Rect NARROWEST_WIDE{-190, 0, 930, 550};
    constexpr Rect SHORTEST_TALL{0, 0, 550, 780};
    // Beyond this the window shows only the backdrop, drawn at its own scale, so that the picture stays small.
    constexpr double MOST_GROWTH = 1.6;

    const auto scaleOf = [&](const Rect& area) {
        return std::min(windowWidth / area.width, windowHeight / area.height);
    };
    const Rect needed = scaleOf(NARROWEST_WIDE) >= scaleOf(SHORTEST_TALL) ? NARROWEST_WIDE : SHORTEST_TALL;
    const double width = std::min(windowWidth / scaleOf(needed), needed.width * MOST_GROWTH);
    const double height = std::min(windowHeight / scaleOf(needed), needed.height * MOST_GROWTH);
    return Rect{needed.x - (width - needed.width) / 2, needed.y - (height - needed.height) / 2, width, height}
        .rounded();
}

}  // namespace gelatrix
