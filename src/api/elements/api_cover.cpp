/*
 * Fades the cover with the menu's open and close events; a click only dispatches MENU_CLOSE, which
 * then reaches both this cover and the panel.
 */
#include "api/elements/api_cover.hpp"

#include "platform/display/stage.hpp"
#include "util/key.hpp"

namespace gelatrix {

ApiCover::ApiCover(const Art& art, Brimora_API& menu) : Clip(art), menu(menu) {
    visible = false;
    alpha = 0;
    takesPointer = true;
}

void ApiCover::onAddedToStage(Stage& stage) {
    const auto fadeOn = [&](std::string_view event, const Tween& tween) {
        // `event` and `tween` are captured by copy, because the handler runs long after this
        // function has returned.
        whileOnStage(menu.addEventListener(event, [this, &stage, event, tween](const ApiEvent&) {
            closing = event == ApiEvent::MENU_CLOSE;
            closing ? Key::uncover() : Key::cover();
            // Without this, a fade still under way would work against the new one.
            stage.tweens.cancel(*this);
            stage.tweens.add(*this, tween);
        }));
    };
    fadeOn(ApiEvent::MENU_OPEN, {.frames = 3, .alpha = 1, .hideAtZeroAlpha = true});
    fadeOn(ApiEvent::MENU_CLOSE, {.frames = 8, .delay = 4, .alpha = 0, .hideAtZeroAlpha = true});
}

void ApiCover::onPointer(PointerEvent event) {
    if (event == PointerEvent::Click && !closing) menu.dispatchEvent(ApiEvent::MENU_CLOSE, {"cover_click"});
}

}  // namespace gelatrix
