/*
 * Each button acts on the PlayerWindow that encloses it: the arrows step its flavour, and the go
 * button asks it to ready the player, then redraws itself from the answer.
 */
#include "screens/player_window_buttons.hpp"

#include "screens/player_window.hpp"

namespace gelatrix {

void PlayerSelectArrow::onClick() {
    auto& window = enclosing<PlayerWindow>();
    if (window.isReady) return;
    direction == RIGHT ? window.arrowNext() : window.arrowPrev();
}

void GoButton::onClick() {
    // Once ready is true, clickGo is not called again.
    ready = ready || enclosing<PlayerWindow>().clickGo();
    updateGraphic();
}

void GoButton::showLock(bool taken) {
    locked = taken;
    handCursor = !taken;
    frameScript();
}

void GoButton::frameScript() {
    if (Clip* hand = findChild<Clip>("_hand")) hand->visible = !locked;
}

void GoButton::updateGraphic() {
    gotoAndStop(ready ? "ready" : over && !enclosing<PlayerWindow>().isFlavorLocked() ? "over" : "up");
}

}  // namespace gelatrix
