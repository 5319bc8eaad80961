/*
 * Checks the loaded share on every frame, scales the bar, and moves on once the rounded percentage
 * reaches 100: 0.994 still shows 99, while 0.996 counts as done.
 */
#include "screens/load_progress.hpp"

#include "game/brimora_game.hpp"

namespace gelatrix {

void LoadProgress::onAddedToStage(Stage& stage) {
    whileOnStage(stage.enterFrame.connect([this] { check(); }));
}

void LoadProgress::check() {
    const double percent = std::round(loadedShare() * 100);
    if (percent < 100) {
        child("ad_loading_bar").child<DisplayObject>("ad_bar").scaleX = percent / 100;
        return;
    }
    stage()->dispatchEvent("Start_Load_Game");
    BrimoraGame::showScreen("prelo");
}

}  // namespace gelatrix
