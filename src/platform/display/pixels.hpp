#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "platform/display/geometry.hpp"

using cairo_t = struct _cairo;                  // NOLINT(bugprone-reserved-identifier): Cairo's own names
using cairo_surface_t = struct _cairo_surface;  // NOLINT(bugprone-reserved-identifier)

namespace gelatrix {

using CairoContext = std::unique_ptr<cairo_t, void (*)(cairo_t*)>;

// A rectangle of premultiplied ARGB device pixels, transparent at first.
class Pixels {
public:
    // `area` is in whole device pixels from the image's origin; `density` is device pixels to a game pixel.
    Pixels(const Rect& area, double density);
    Pixels(const Pixels&) = delete;
    Pixels& operator=(const Pixels&) = delete;
    ~Pixels();

    const Rect area;
    const double density;

    int width() const { return static_cast<int>(area.width); }
    int height() const { return static_cast<int>(area.height); }
    std::span<const std::uint32_t> data() const;
    cairo_surface_t* surface() const { return surface_; }

    // Differs between any two images, and after any change to one.
    std::uint64_t version() const { return version_; }
    std::span<std::uint32_t> edit();
    CairoContext paint();

private:
    cairo_surface_t* surface_;
    std::uint64_t version_ = 0;
};

using SharedPixels = std::shared_ptr<const Pixels>;

}  // namespace gelatrix
