#include "shell/overlay.hpp"

#include "platform/display/stage.hpp"
#include "shell/event_button.hpp"
#include "shell/view.hpp"

namespace gelatrix {
namespace {

// Hands the touch keys to the other player. The two stand in different places, so a finger that is reported
// as a touch and then as the pointer does not switch back.
class SwitchButton final : public Clip {
public:
    SwitchButton(const Art& art, Overlay& overlay) : Clip(art), overlay(overlay) {
        takesPointer = true;
        handCursor = true;
    }

    void onPointer(PointerEvent event) override {
        if (event != PointerEvent::Press && event != PointerEvent::TouchBegin) return;
        overlay.show(name == "switchButton" ? OverlayState::SecondKeySet : OverlayState::FirstKeySet);
    }

private:
    Overlay& overlay;
};

}  // namespace

Overlay::Overlay(ArtLibrary& art)
    : arrows(addChild(art.make("TouchArrows"))),
      action(addChild(art.make("TouchAction"))),
      keySwitch(addChild(art.make("TouchSwitch"))) {
    art.bind<EventButton>("EventButton");
    art.bind<SwitchButton>("SwitchButton", std::ref(*this));
    show(state_);
}

void Overlay::show(OverlayState state) {
    state_ = state;
    for (Clip* keys : {&arrows, &action, &keySwitch}) keys->gotoAndStop(static_cast<int>(state));
    changed.emit();
}

bool Overlay::needs(const Rect& area) const {
    const auto overlaps = [&](const Rect& other) { return !area.intersected(other).empty(); };
    return (state_ >= OverlayState::OnePlayer && overlaps(GAME_VIEW)) ||
           std::ranges::any_of(children(), overlaps, &DisplayObject::boundsInParent);
}

void Overlay::onAddedToStage(Stage& stage) {
    whileOnStage(stage.resized.connect([this, &stage] { layOut(stage.safeArea()); }));
    layOut(stage.safeArea());
}

void Overlay::layOut(const Rect& window) {
    constexpr double ROOM_FOR_ARROWS = 180;
    constexpr double THUMB_REACH = 150;  // the farthest that the middle of a group of keys is from the window's edge

    const double roomBeside = GAME_VIEW.x - window.x;
    if (roomBeside >= ROOM_FOR_ARROWS) {
        const double inset = std::min(std::round(roomBeside / 2), THUMB_REACH);
        arrows.moveTo({window.x + inset, 378});
        action.moveTo({window.right() - inset, 380});
        keySwitch.moveTo({action.x, 268});
    } else {
        const double inset = std::min(std::round((window.bottom() - GAME_VIEW.bottom()) / 2), THUMB_REACH);
        arrows.moveTo({107, window.bottom() - inset});
        action.moveTo({465, arrows.y});
        keySwitch.moveTo({305, arrows.y});
    }
    changed.emit();
}

}  // namespace gelatrix
