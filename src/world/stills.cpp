#include "world/stills.hpp"

namespace gelatrix {
namespace {

constexpr int KEY_GREEN = 0xF8;

}  // namespace

const Surface& Stills::look(const std::string& className, bool keyed) {
    if (const auto made = looks.find(className); made != looks.end()) return made->second;
    Surface surface = Surface::of(*art.make(className));
    if (keyed) surface.keyOutGreen(KEY_GREEN);
    return looks.emplace(className, std::move(surface)).first->second;
}

const Surface& Stills::shadow(const Symbol& shadowArt) {
    if (const auto made = shadows.find(&shadowArt); made != shadows.end()) return made->second;
    const Rect& bounds = shadowArt.bounds;
    Surface surface({0, 0, 2 * bounds.width, 2 * bounds.height});
    surface.paint([&](const Painter& painter) {
        art.make(shadowArt.name)->paint(painter.transformed(Matrix::scaling(2)).translated(Point{} - bounds.topLeft()));
    });
    surface.keyOutGreen(KEY_GREEN);
    return shadows.emplace(&shadowArt, std::move(surface)).first->second;
}

}  // namespace gelatrix
