#pragma once

#include <optional>

#include "world/cell.hpp"

namespace gelatrix {

// Eases the view towards a target, inside a border, and shakes it.
class Camera {
public:
    Point offset;  // added to world positions
    Rect border;

    // Slows the easing for a moment, after the target has jumped.
    void glide() { momentum = 20; }
    void screenShake(Point speed) {
        shakeX.speed = speed.x;
        shakeY.speed = speed.y;
    }

    void update(std::optional<Point> target);

private:
    struct Spring {
        double offset = 0;
        double speed = 0;

        void swing();
    };

    static constexpr int LEAST_MOMENTUM = 2;

    int momentum = LEAST_MOMENTUM;
    Spring shakeX;
    Spring shakeY;
};

}  // namespace gelatrix
