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
    return Matrix::translation(Point{} - pixels.area.topLeft()) * renderer.update(pixels, stage.background);
}

}  // namespace gelatrix
