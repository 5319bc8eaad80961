/*
 * Paints a stage into a surface, either again and again with only the changes redrawn, or once for
 * the space around the visible area.
 */
#include "platform/display/canvas.hpp"

#include "platform/display/stage.hpp"
#include "platform/display/symbol.hpp"

namespace gelatrix {

const std::vector<Rect>& Canvas::update(const Stage& stage) {
    // A new visible area needs a surface of another size, so the old picture is dropped.
    if (area != stage.visibleArea()) {
        area = stage.visibleArea();
        picture_ = Surface(area);
    }
    Pixels& pixels = *picture_.pixels_;
    stage.draw(Painter{renderer, Matrix::scaling(pixels.density), pixels.area});
    // With the area's left edge at -10, a change at x = -10 is reported at 0.
    const Matrix fromCorner = Matrix::translation(Point{} - pixels.area.topLeft());
    changed.clear();
    for (const Rect& part : renderer.update(pixels, stage.background)) changed.push_back(fromCorner * part);
    return changed;
}

Surface paintSurroundings(const Stage& stage, const Matrix& toWindow, const Rect& window) {
    // Takes the scale from `a` alone, so `toWindow` must scale evenly and not rotate.
    Surface around(toWindow.inverse() * window, toWindow.a / PIXEL_DENSITY);
    around.paint([&](const Painter& painter) {
        painter.fill(painter.visibleArea(), stage.background);
        if (const DisplayObject* backdrop = stage.backdrop) {
            const Container* parent = backdrop->parent();
            backdrop->draw(parent ? painter.transformed(parent->toStage()) : painter);
        }
    });
    return around;
}

}  // namespace gelatrix
