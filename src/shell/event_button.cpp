/*
 * Turns touches and pointer events on a key's art into key presses on the stage. Both kinds of
 * event end in press() and letGo(), which keep the art's frame and the stage's key in step. Losing
 * the focus or leaving the stage also lets go, so a key cannot stay down when its last event never
 * comes.
 */
#include "shell/event_button.hpp"

#include "platform/display/stage.hpp"

namespace gelatrix {
namespace {

KeyCode keyOf(std::string_view buttonName) {
    static const std::map<std::string_view, KeyCode> KEYS{
        {"spaceVituarlButton", KeyCode::Space},
        {"qVituarlButton", KeyCode::Q},
        {"upButton", KeyCode::Up},
        {"downButton", KeyCode::Down},
        {"leftButton", KeyCode::Left},
        {"rightButton", KeyCode::Right},
        {"spaceButton", KeyCode::Space},
        {"wButton", KeyCode::W},
        {"aButton", KeyCode::A},
        {"sButton", KeyCode::S},
        {"dButton", KeyCode::D},
        {"qButton", KeyCode::Q},
    };
    // An instance name that is not in the table throws std::out_of_range, so art with a new key
    // needs an entry here.
    return KEYS.at(buttonName);
}

}  // namespace

EventButton::EventButton(const Art& art) : Clip(art), key(keyOf(art.instanceName())) {
    takesPointer = true;
    handCursor = true;
    stop();
}

void EventButton::onAddedToStage(Stage& stage) {
    whileOnStage(stage.deactivated.connect([this] { letGo(); }));
}

bool EventButton::covers(Point point) const {
    constexpr double THUMB_SLACK = 3;
    return bounds().grown(THUMB_SLACK).contains(point);
}

// The first finger is reported as the pointer too, so the pointer counts only while no finger is on the key.
void EventButton::onPointer(PointerEvent event) {
    switch (event) {
        case PointerEvent::TouchBegin:
            ++fingers;
            press();
            break;
        case PointerEvent::TouchEnd:
        case PointerEvent::TouchOut:
            // With two fingers on the key, the first to leave brings the count to 1 and the key
            // stays down. An extra end event can take the count below 0, and letGo() sets it back.
            if (--fingers <= 0) letGo();
            break;
        case PointerEvent::Press:
            if (fingers == 0) press();
            break;
        case PointerEvent::Release:
        case PointerEvent::ReleaseOutside:
            if (fingers == 0) letGo();
            break;
        default: break;
    }
}

void EventButton::press() {
    gotoAndStop("held");
    heldOn = stage();
    heldOn->pressKey(key);
}

void EventButton::letGo() {
    fingers = 0;
    gotoAndStop("free");
    // Clearing heldOn makes a repeated call harmless: the key is released once, on the stage where
    // it was pressed.
    if (heldOn) std::exchange(heldOn, nullptr)->releaseKey(key);
}

}  // namespace gelatrix
