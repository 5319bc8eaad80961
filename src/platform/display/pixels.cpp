#include "platform/display/pixels.hpp"

#include <cairo.h>

#include <stdexcept>

namespace gelatrix {

Pixels::Pixels(const Rect& area, double density)
    : area{area.x, area.y, std::max(area.width, 1.0), std::max(area.height, 1.0)},
      density(density),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width(), height())) {
    if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS) throw std::length_error("image too large");
    edit();
}

Pixels::~Pixels() {
    cairo_surface_destroy(surface_);
}

std::span<const std::uint32_t> Pixels::data() const {
    cairo_surface_flush(surface_);
    return {reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface_)),
            static_cast<std::size_t>(width()) * height()};
}

std::span<std::uint32_t> Pixels::edit() {
    static std::uint64_t lastVersion = 0;
    version_ = ++lastVersion;
    const auto pixels = data();
    cairo_surface_mark_dirty(surface_);
    return {const_cast<std::uint32_t*>(pixels.data()), pixels.size()};
}

CairoContext Pixels::paint() {
    edit();
    CairoContext context{cairo_create(surface_), cairo_destroy};
    cairo_translate(context.get(), -area.x, -area.y);
    return context;
}

}  // namespace gelatrix
