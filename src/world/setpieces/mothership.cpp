/*
 * Brings a hidden object down the screen and moves the campaign on once it has dropped far enough.
 * Construction registers it with the level, activate places it from the camera offset, and update
 * does nothing until then.
 */
#include "world/setpieces/mothership.hpp"

#include "game/brimora_game.hpp"
#include "game/transition.hpp"
#include "world/controller.hpp"
#include "world/level.hpp"

namespace gelatrix {

Mothership::Mothership(const Art& art, Level& level, Cell cell) : StaticObject(art, level, cell) {
    moveTo({});
    aboveOtherObjectOnTile = true;
    visible = false;
    level.mothership = this;
}

void Mothership::activate() {
    visible = true;
    gotoAndPlay("Arrive");
    moveTo({-std::trunc(level.camera.offset.x), 2 * TILE_SIZE - std::trunc(level.camera.offset.y)});
    yStart = y;
}

void Mothership::update() {
    constexpr double SPEED = 1.7;
    constexpr double DESCENT = 530;
    constexpr int FRAMES_BETWEEN_SHAKES = 8;

    if (!visible) return;
    y += SPEED;
    if (timer++ % FRAMES_BETWEEN_SHAKES == 0) level.camera.screenShake({0, 3.0 + level.random.below(2)});
    // At 1.7 a frame, 530 is passed on the 312th update; the exchange keeps later ones from
    // starting the transition again.
    if (y - yStart > DESCENT && !std::exchange(ended, true))
        BrimoraGame::transition().doTween(Controller::continueCampaign);
}

}  // namespace gelatrix
