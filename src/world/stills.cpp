/*
 * Makes bitmaps on demand and keeps them, looks by class name and shadows by the address of their
 * symbol. References into these maps survive later insertions.
 */
#include "world/stills.hpp"

namespace gelatrix {
namespace {

constexpr int KEY_GREEN = 0xF8;

}  // namespace

const Surface& Stills::look(const std::string& className, bool keyed) {
    // A name already in the map returns its bitmap as first made, whatever `keyed` says now.
    if (const auto made = looks.find(className); made != looks.end()) return made->second;
    Surface surface = Surface::of(*art.make(className));
    if (keyed) surface.keyOutGreen(KEY_GREEN);
    return looks.emplace(className, std::move(surface)).first->second;
}

const Surface& Stills::shadow(const Symbol& shadowArt) {
    if (const auto made = shadows.find(&shadowArt); made != shadows.end()) return made->second;
    constexpr double SCALE = 2;
    std::optional<Surface> surface = art.unpacked(shadowArt, SCALE);
    if (!surface) {
        const Rect& bounds = shadowArt.bounds;
        // Without an unpacked bitmap the art is painted instead: bounds of 30 by 10 give a surface
        // of 60 by 20.
        surface.emplace(Rect{0, 0, SCALE * bounds.width, SCALE * bounds.height});
        surface->paint([&](const Painter& painter) {
            art.make(shadowArt.name)
                ->paint(painter.transformed(Matrix::scaling(SCALE)).translated(Point{} - bounds.topLeft()));
        });
    }
    surface->keyOutGreen(KEY_GREEN);
    return shadows.emplace(&shadowArt, std::move(*surface)).first->second;
}

}  // namespace gelatrix
