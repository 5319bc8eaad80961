#pragma once

#include "platform/display/renderer.hpp"
#include "platform/display/surface.hpp"

namespace gelatrix {

class Stage;

// The picture of a stage, kept up to date at the cost of what changes in it.
class Canvas {
public:
    // Returns the part of the picture that changed, as rectangles that do not overlap, in its device pixels from its
    // top left corner.
    const std::vector<Rect>& update(const Stage& stage);

    const Surface& picture() const { return picture_; }

private:
    Renderer renderer;
    Rect area;
    Surface picture_{Rect{}};
    std::vector<Rect> changed;
};

// What a window shows of the stage around the visible area: its background and backdrop, at the window's own scale,
// as far as the window reaches. `toWindow` maps the stage into the window's pixels, `window` their whole extent.
Surface paintSurroundings(const Stage& stage, const Matrix& toWindow, const Rect& window);

}  // namespace gelatrix
