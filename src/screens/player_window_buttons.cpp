#include "screens/player_window_buttons.hpp"

#include "screens/player_window.hpp"

namespace gelatrix {
namespace {

PlayerWindow& windowAround(const DisplayObject& part) {
    auto* window = dynamic_cast<PlayerWindow*>(part.parent());
    return window ? *window : windowAround(*part.parent());
}

}  // namespace

void PlayerSelectArrow::onClick() {
    PlayerWindow& window = windowAround(*this);
    if (window.isReady) return;
    direction == RIGHT ? window.arrowNext() : window.arrowPrev();
}

void GoButton::onClick() {
    ready = ready || windowAround(*this).clickGo();
    updateGraphic();
}

void GoButton::updateGraphic() {
    gotoAndStop(ready ? "ready" : over && !windowAround(*this).isFlavorLocked() ? "over" : "up");
}

}  // namespace gelatrix
