#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/display/painter.hpp"

namespace gelatrix {

class DisplayObject;

// A bitmap that covers a rectangle of game pixels, transparent at first. Copies share their pixels.
class Surface {
public:
    // A `zoom` above 1 keeps it sharp when it is drawn that much larger.
    explicit Surface(const Rect& area, double zoom = 1);

    // The present look of an object, whatever its pose, `scale` times as large, on a surface that just holds it.
    static Surface of(const DisplayObject& object, double scale = 1);

    // Reads a PNG or JPEG from outside, one of its pixels to a game pixel, unless it has more than `maxPixels`.
    static std::optional<Surface> decode(std::string_view file, int maxPixels);

    Rect area() const;

    // Fills, copies and draws on it through a painter.
    void paint(const std::function<void(const Painter&)>& painting);

    // The colour key: makes every pixel whose green is `threshold` or more transparent.
    void keyOutGreen(int threshold);

    // 0xAARRGGBB, not premultiplied; 0 outside the surface.
    std::uint32_t pixelAt(Point point) const;

    // A PNG file with `scale` pixels to a game pixel, or with all that the surface holds.
    std::string encodePng(std::optional<double> scale = {}) const;

    SharedPixels pixels() const { return pixels_; }

private:
    friend class ArtLibrary;
    friend class Canvas;
    friend class TextField;

    std::shared_ptr<Pixels> pixels_;
};

}  // namespace gelatrix
