/*
 * Leaving the title goes through the road sign: leave() sets it moving, its frames sound the hits,
 * and its last frame opens the main menu. The clouds drift separately, a step on each frame while
 * the title is on the stage.
 */
#include "screens/title_screen.hpp"

#include "game/brimora_game.hpp"

namespace gelatrix {
namespace {

constexpr double CLOUD_SPEED = 0.25;
constexpr double CLOUD_PERIOD = 550;

constexpr double HIT_VOLUME = 1.6;
constexpr struct {
    int frame;
    EffectName sound;
} HITS[] = {{4, "bullet2"}, {13, "bullet1"}, {23, "bullet2"}};

}  // namespace

void TitleScreen::leave() {
    Clip& sign = child("roadsign");
    if (sign.currentFrame() == 1) sign.play();
}

void TitleScreen::onAddedToStage(Stage& stage) {
    whileOnStage(stage.enterFrame.connect([this] { driftClouds(); }));
}

void TitleScreen::driftClouds() {
    Clip& clouds = child("clouds");
    clouds.x += CLOUD_SPEED;
    // A lap from -550 to 0 takes 2200 frames at 0.25 a frame.
    if (clouds.x >= 0) clouds.x = -CLOUD_PERIOD;
}

void RoadSign::frameScript() {
    for (const auto& hit : HITS) {
        if (hit.frame == currentFrame()) BrimoraGame::effects().playSound(hit.sound, HIT_VOLUME);
    }
    if (!onLastFrame()) return;
    BrimoraGame::showScreen("main_menu");
    BrimoraGame::sound_manager().playSound("menupopup");
}

}  // namespace gelatrix
