/*
 * Eases the offset towards the target, clamps it to the border and adds the shake.
 */
#include "world/camera.hpp"

namespace gelatrix {
namespace {

// A border that is smaller than the view is centred in it.
double heldWithin(double offset, double start, double size) {
    // A border from 0 of size 1000 allows offsets from -450 to 0; one of size 350 is held at 100.
    return size < VIEW_SIZE ? (VIEW_SIZE - size) / 2 - start : std::clamp(offset, VIEW_SIZE - start - size, -start);
}

}  // namespace

void Camera::Spring::swing() {
    // Ends the swing: once speed is 0, `update` stops calling this.
    if (std::abs(speed) < 0.2) speed = offset = 0;
    speed = 0.8 * speed - 0.98 * offset;
    offset += speed;
}

void Camera::update(std::optional<Point> target) {
    // After `glide` the divisor runs from 19 down to 2, where each update covers half the
    // remaining way.
    momentum = std::max(momentum - 1, LEAST_MOMENTUM);
    if (target) {
        offset.x += (VIEW_SIZE / 2.0 - target->x - offset.x) / momentum;
        offset.y += (VIEW_SIZE / 2.0 - target->y - offset.y) / momentum;
        if (shakeX.speed != 0 || shakeY.speed != 0) {
            shakeX.swing();
            shakeY.swing();
        }
    }
    // The shake is added after the clamp, so it shows even at the border's edge.
    offset = {heldWithin(offset.x, border.x, border.width) + shakeX.offset,
              heldWithin(offset.y, border.y, border.height) + shakeY.offset};
}

}  // namespace gelatrix
