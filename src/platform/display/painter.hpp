#pragma once

#include "platform/display/pixels.hpp"
#include "platform/display/pose.hpp"

namespace gelatrix {

class Renderer;
class Surface;

// The state in which an object paints itself: a cheap value, from which nested states are derived.
// All coordinates are game pixels.
class Painter {
public:
    // Paints for `renderer`, inside `window`, into which `toDevice` maps.
    Painter(Renderer& renderer, const Matrix& toDevice, const Rect& window)
        : renderer(&renderer), toDevice(toDevice), window(window) {}

    Painter transformed(const Matrix& matrix) const;
    Painter translated(Point by) const { return transformed(Matrix::translation(by)); }
    Painter colored(const ColorTransform& transform, double opacity) const;
    Painter faded(double opacity) const { return colored({}, opacity); }
    Painter posed(const Pose& pose) const {
        return transformed(pose.matrix()).colored(pose.colorTransform, pose.alpha);
    }
    Painter masked(const Rect& mask) const;

    // Whether anything painted inside `area` could be seen.
    bool shows(const Rect& area) const { return alpha > 0 && !(toDevice * area).intersected(window).empty(); }

    // The rectangle outside which nothing can be seen.
    Rect visibleArea() const { return toDevice.inverse() * window; }

    // How much larger than their own size things are being drawn.
    double zoom() const;

    void fill(const Rect& area, Color fillColor) const;
    void draw(const SharedPixels& pixels) const;
    void draw(const Surface& surface) const;

private:
    Renderer* renderer;
    Matrix toDevice;
    Rect window;
    ColorTransform color;
    double alpha = 1;
};

}  // namespace gelatrix
