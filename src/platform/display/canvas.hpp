#pragma once

#include "platform/display/renderer.hpp"
#include "platform/display/surface.hpp"

namespace gelatrix {

class Stage;

// The picture of a stage, kept up to date at the cost of what changes in it.
class Canvas {
public:
    // Returns a rectangle around the part of the picture that changed, in its device pixels from its top left corner.
    Rect update(const Stage& stage);
    // The part that changed, as rectangles that do not overlap, in the same pixels.
    const std::vector<Rect>& changed() const { return changed_; }

    const Surface& picture() const { return picture_; }

private:
    Renderer renderer;
    Rect area;
    Surface picture_{Rect{}};
    std::vector<Rect> changed_;
};

}  // namespace gelatrix
