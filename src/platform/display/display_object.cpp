/*
 * Works out how an object relates to its parent: its place on the stage, its drawing, its pointer
 * hits and its arrival on or departure from a stage. Points travel down through inverted poses,
 * and a stage change reaches the children before the object's own handler runs.
 */
#include "platform/display/display_object.hpp"

#include <ranges>

#include "platform/display/container.hpp"

namespace gelatrix {

void DisplayObject::removeFromParent() {
    if (parent_) parent_->removeChild(*this);
}

Matrix DisplayObject::toStage() const {
    return parent_ ? parent_->toStage() * matrix() : matrix();
}

void DisplayObject::draw(const Painter& painter) const {
    if (!visible || alpha <= 0) return;
    const Painter posed = painter.posed(*this);
    paint(mask ? posed.masked(*mask) : posed);
}

std::optional<Point> DisplayObject::reachedAt(Point pointInParent) const {
    const Matrix toParent = matrix();
    if (!visible || !toParent.invertible()) return {};
    // The mask is in the object's own coordinates, so the point is converted before it is tested.
    const Point point = toParent.inverse() * pointInParent;
    if (mask && !mask->contains(point)) return {};
    return point;
}

DisplayObject* DisplayObject::pointerTarget(Point pointInParent) {
    const auto point = reachedAt(pointInParent);
    if (!point) return nullptr;
    if (const Container* container = asContainer(); container && container->pointerChildren) {
        // The last child is drawn on top, so it is asked first.
        for (const auto& child : container->children() | std::views::reverse) {
            if (DisplayObject* target = child->pointerTarget(*point)) return target;
        }
    }
    return takesPointer && covers(*point) ? this : nullptr;
}

void DisplayObject::setStage(Stage* stage) {
    if (stage_ == stage) return;
    stage_ = stage;
    if (const Container* container = asContainer()) {
        // A copy, since a child may add or remove its siblings as it arrives.
        for (const auto& child : std::vector(container->children())) {
            if (child->parent_ == container) child->setStage(stage_);
        }
    }
    // A child's handler may have changed this object's stage again; that nested call has already
    // told it, so this one stops.
    if (stage_ != stage) return;
    if (stage) {
        onAddedToStage(*stage);
    } else {
        stageListeners.clear();
        onRemovedFromStage();
    }
}

}  // namespace gelatrix
