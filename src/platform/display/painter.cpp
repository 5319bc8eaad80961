/*
 * Derives nested painting states and turns what they paint into calls on the renderer in device
 * pixels. Each derived state is a copy, so siblings start from the same parent state, and what
 * falls outside the window or has no opacity is dropped before it reaches the renderer.
 */
#include "platform/display/painter.hpp"

#include "platform/display/renderer.hpp"
#include "platform/display/surface.hpp"
#include "platform/display/symbol.hpp"

namespace gelatrix {

Painter Painter::transformed(const Matrix& matrix) const {
    Painter result = *this;
    result.toDevice = toDevice * matrix;
    return result;
}

Painter Painter::colored(const ColorTransform& transform, double opacity) const {
    Painter result = *this;
    result.color = color * transform;
    result.alpha = alpha * std::clamp(opacity, 0.0, 1.0);
    return result;
}

Painter Painter::masked(const Rect& mask) const {
    Painter result = *this;
    // Nested masks can only narrow the window. A turned mask clips to the upright rectangle around
    // it.
    result.window = window.intersected((toDevice * mask).rounded());
    return result;
}

double Painter::zoom() const {
    return toDevice.magnification() / PIXEL_DENSITY;
}

void Painter::fill(const Rect& area, Color fillColor) const {
    if (!shows(area)) return;
    Color result = 0;
    for (int i = 0; i < 3; ++i) {
        const float value = static_cast<float>(channel(fillColor, i)) * color.multiplier[i] + color.offset[i];
        // Red goes in first and ends up highest. A channel of 200 with multiplier 0.5 and offset
        // 20 gives 120.
        result = result << 8 | static_cast<Color>(std::lround(std::clamp(value, 0.0F, 255.0F)));
    }
    renderer->addFill((toDevice * area).rounded().intersected(window), result, alpha);
}

void Painter::draw(const SharedPixels& pixels) const {
    // Image areas count device pixels, so 200 of them at density 2 span 100 game pixels.
    const Matrix matrix = toDevice * Matrix::scaling(1 / pixels->density);
    if (alpha <= 0 || !matrix.invertible() || (matrix * pixels->area).intersected(window).empty()) return;
    renderer->addImage(pixels, matrix, color, alpha, window);
}

void Painter::draw(const Surface& surface) const {
    draw(surface.pixels());
}

}  // namespace gelatrix
