#include "platform/display/canvas.hpp"

#include "platform/display/stage.hpp"

namespace gelatrix {

Rect Canvas::update(const Stage& stage) {
    if (area != stage.visibleArea()) {
        area = stage.visibleArea();
        picture_ = Surface(area);
    }
    Pixels& pixels = *picture_.pixels_;
    stage.draw(Painter{renderer, Matrix::scaling(pixels.density), pixels.area});
    const Matrix fromCorner = Matrix::translation(Point{} - pixels.area.topLeft());
    changed_.clear();
    Rect around;
    for (const Rect& part : renderer.update(pixels, stage.background)) {
        changed_.push_back(fromCorner * part);
        around = around.united(changed_.back());
    }
    return around;
}

}  // namespace gelatrix
