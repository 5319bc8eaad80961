/*
 * Runs the action on Press, while Over and Out only set the flag behind the look; a button without
 * an action still changes its look.
 */
#include "game/simple_button.hpp"

namespace gelatrix {

SimpleButton::SimpleButton(const Art& art, Action action) : Clip(art), action(std::move(action)) {
    stop();
    takesPointer = handCursor = true;
    pointerChildren = false;
}

void SimpleButton::onPointer(PointerEvent event) {
    if (event == PointerEvent::Press) onClick();
    if (event != PointerEvent::Over && event != PointerEvent::Out) return;
    over = event == PointerEvent::Over;
    updateGraphic();
}

void SimpleButton::onClick() {
    if (action) action();
}

}  // namespace gelatrix
