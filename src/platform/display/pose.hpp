#pragma once

#include <numbers>

#include "platform/display/color.hpp"
#include "platform/display/geometry.hpp"

namespace gelatrix {

// Where and how an object stands in its parent: scaled, then skewed, then rotated, then moved.
struct Pose {
    double x = 0;
    double y = 0;
    double scaleX = 1;
    double scaleY = 1;
    double rotation = 0;  // degrees, clockwise
    double skew = 0;      // x gained for each unit of y
    double alpha = 1;
    ColorTransform colorTransform;

    Point position() const { return {x, y}; }
    void moveTo(Point p) {
        x = p.x;
        y = p.y;
    }

    Matrix matrix() const {
        const Matrix upright{scaleX, 0, skew * scaleY, scaleY, x, y};
        if (rotation == 0) return upright;
        const double angle = rotation * std::numbers::pi / 180;
        return Matrix{std::cos(angle), std::sin(angle), -std::sin(angle), std::cos(angle), x, y} * upright.linear();
    }

    bool operator==(const Pose&) const = default;
};

}  // namespace gelatrix
