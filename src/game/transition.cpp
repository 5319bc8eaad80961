/*
 * Plays a splat over the screen and runs the waiting action while it is covered; the clip then
 * plays on to its last frame, stops and hides itself.
 */
#include "game/transition.hpp"

#include "game/brimora_game.hpp"

namespace gelatrix {

Transition::Transition(const Art& art) : Clip(art) {
    pointerChildren = false;
    child<DisplayObject>("white").visible = false;
}

void Transition::doTween(std::function<void()> action) {
    pending = std::move(action);
    visible = true;
    play();
    BrimoraGame::sound_manager().playSound("transition");
}

void Transition::doTween(std::string_view screen) {
    doTween([screen = std::string(screen)] { BrimoraGame::showScreen(screen); });
}

void Transition::cancel() {
    // Cleared first, since the frame script hides the clip only when nothing waits.
    pending = nullptr;
    gotoAndStop(totalFrames());
}

void Transition::onAddedToStage(Stage& stage) {
    whileOnStage(stage.enterFrame.connect([this] {
        // The slot is emptied before the call, so the action can start another transition.
        if (currentFrame() == COVERED && pending) std::exchange(pending, nullptr)();
    }));
}

void Transition::frameScript() {
    // On its own playhead the splat would run on while hidden, and be anywhere when the screen changes.
    child("splat").gotoAndStop(currentFrame());
    if (pending || (currentFrame() != 1 && !onLastFrame())) return;
    stop();
    visible = false;
}

}  // namespace gelatrix
