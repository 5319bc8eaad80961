/*
 * Shows a test ad over the whole window and holds the stage deactivated until its button is
 * pressed. Its clips are advanced by a chain of timers, each of which sets up the next until the
 * card reaches its last frame.
 */
#include "standin/ad_panel.hpp"

#include "game/click_button.hpp"

namespace gelatrix {

AdPanel::AdPanel(ArtLibrary& art, std::string_view className, std::function<void(bool)> onClose)
    : backdrop(addChild(std::make_shared<Fill>(Rect{}, 0x2B2150))),
      card(addChild(art.make(className))),
      onClose(std::move(onClose)) {
    takesPointer = true;
    addChild(art.make<ClickButton>("TestAdClose", [this] { close(); }));
}

void AdPanel::onAddedToStage(Stage& stage) {
    whileOnStage(stage.resized.connect([this, &stage] { layOut(stage.visibleArea()); }));
    whileOnStage(stage.activated.connect([&stage] { stage.deactivated.emit(); }));
    layOut(stage.visibleArea());
    stage.deactivated.emit();
    playOn();
}

void AdPanel::layOut(const Rect& window) {
    // The origin sits at the window's centre, so a window 800 wide has a backdrop from -400 to
    // 400.
    moveTo({window.x + window.width / 2, window.y + window.height / 2});
    backdrop.area = {-window.width / 2, -window.height / 2, window.width, window.height};
}

void AdPanel::playOn() {
    if (card.onLastFrame()) return;
    nextFrame = stage()->after({}, [this] {
        advanceClips();
        playOn();
    });
}

void AdPanel::close() {
    const Stage& left = *stage();
    nextFrame.reset();
    // The panel answers activation with deactivation while on the stage, so it leaves before
    // activation is announced.
    removeFromParent();
    left.activated.emit();
    onClose(card.onLastFrame());
}

}  // namespace gelatrix
