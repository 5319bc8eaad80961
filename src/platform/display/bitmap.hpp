/*
 * Puts a surface on the stage as a display object, with the surface's area as its bounds.
 */
#pragma once

#include "platform/display/display_object.hpp"
#include "platform/display/surface.hpp"

namespace gelatrix {

// Shows a surface.
class Bitmap final : public DisplayObject {
public:
    explicit Bitmap(Surface surface) : surface(std::move(surface)) {}

    // Bounds and painting read it afresh, so it can be replaced.
    Surface surface;

    Rect bounds() const override { return surface.area(); }
    void paint(const Painter& painter) const override { painter.draw(surface); }
};

}  // namespace gelatrix
