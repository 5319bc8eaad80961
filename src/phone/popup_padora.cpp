/*
 * Opens and closes the popup by tweens on the stage, and runs the button that leads to full
 * screen. Opening fades the cover in while the popup swells and settles; closing shrinks it, and
 * hides it when the pulse ends. Both act through a pointer to the popup made last, and do nothing
 * without one.
 */
#include "phone/popup_padora.hpp"

#include "game/brimora_game.hpp"
#include "screens/player_window.hpp"
#include "world/cell.hpp"

namespace gelatrix {
namespace {

constexpr int BEAT = 3;  // frames
constexpr double SWOLLEN = 1.025;
constexpr double SHRUNK = 0.94;
constexpr int FADE_DELAY = 4;
constexpr int FADE_FRAMES = 8;

void goFullScreen() {
    BrimoraGame::stage().fullScreenSourceRect = Rect{0, 0, VIEW_SIZE, VIEW_SIZE};
    BrimoraGame::platform().host.setFullScreen(true);
    PopupPadora::hide();
}

}  // namespace

PopupPadora::PopupPadora(const Art& art) : Clip(art), cover(child<DisplayObject>("coverMC")) {
    instance = this;
    visible = cover.visible = false;
    cover.alpha = 0;
    cover.takesPointer = true;
    moveTo({VIEW_SIZE / 2.0, VIEW_SIZE / 2.0});
}

PopupPadora::~PopupPadora() {
    if (instance == this) instance = nullptr;
}

void PopupPadora::show() {
    // The popup stays visible until its closing pulse ends, so a call during those frames does
    // nothing.
    if (!instance || instance->visible) return;
    Tweens& tweens = BrimoraGame::stage().tweens;
    tweens.cancel(instance->cover);  // its fading outlasts the closing, and would undo this
    tweens.add(instance->cover, {.frames = BEAT, .alpha = 1, .hideAtZeroAlpha = true});
    instance->visible = true;
    instance->pulse(SWOLLEN, {});
}

void PopupPadora::hide() {
    if (!instance || !instance->visible) return;
    BrimoraGame::stage().tweens.add(instance->cover,
                                    {.frames = FADE_FRAMES, .delay = FADE_DELAY, .alpha = 0, .hideAtZeroAlpha = true});
    // The pulse takes two beats, 6 frames, while the cover's fade ends after 4 + 8 = 12. The popup
    // is captured because the pointer may have moved to a newer one by then.
    instance->pulse(SHRUNK, [popup = instance] { popup->visible = false; });
}

void PopupPadora::pulse(double scale, std::function<void()> onComplete) {
    Tweens& tweens = BrimoraGame::stage().tweens;
    tweens.add(*this, {.frames = BEAT, .scale = scale});
    // The delay of one beat starts the way back to full size when the first tween ends.
    tweens.add(*this, {.frames = BEAT, .delay = BEAT, .scale = 1, .onComplete = std::move(onComplete)});
}

FullscreenButton::FullscreenButton(const Art& art) : RolloverButton(art, goFullScreen) {
    setActive(false);
}

void FullscreenButton::onAddedToStage(Stage& stage) {
    whileOnStage(stage.enterFrame.connect([this] {
        const bool anyPhone = PlayerWindow::getNumberOfPadoraConnected() > 0;
        // Acts on a change alone: setting the look in every frame would wipe out "_over" while the
        // pointer rests on the button.
        if (anyPhone != takesPointer) setActive(anyPhone);
    }));
}

void FullscreenButton::setActive(bool active) {
    // With takesPointer off, onPointer() returns early, so hovering cannot replace the "_inactive"
    // look.
    takesPointer = handCursor = active;
    gotoAndStop(active ? "_out" : "_inactive");
}

}  // namespace gelatrix
