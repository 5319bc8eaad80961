/*
 * Cycles the spikes through four states, with a timer for the two resting ones and the end of the
 * animation for the two moving ones. The state is settled before Collectible::update() runs, and
 * catchCheck() and setFrame() both read it.
 */
#include "world/fruit/deadly_collectible.hpp"

#include "world/enemies/alien_ship.hpp"
#include "world/level.hpp"
#include "world/player/player.hpp"

namespace gelatrix {
namespace {

constexpr int RESTING_FRAMES = 210;  // with the spikes in, and with them out
constexpr int STAGGER = 30;          // between one cactus fruit of a level and the next

}  // namespace

// The count spreads the starts: 3 gives 90 frames, and 7 wraps to 0.
DeadlyCollectible::DeadlyCollectible(const Art& art, Level& level, Cell cell)
    : Collectible(art, level, cell), spikesTimer(level.count<DeadlyCollectible>() * STAGGER % RESTING_FRAMES) {}

void DeadlyCollectible::update() {
    if ((state == Spikes::In || state == Spikes::Out) && ++spikesTimer == RESTING_FRAMES) {
        spikesTimer = 0;
        state = state == Spikes::In ? Spikes::GettingOut : Spikes::GettingIn;
    }
    if (getTileUnderneath().ice()) {
        spikesTimer = 0;
        state = Spikes::In;
    }
    // The label is tested too, so that the last frame of another animation can't end the move.
    if ((currentLabel() == "SpikesOut" || currentLabel() == "SpikesIn") && animation().onLastFrame()) {
        if (state == Spikes::GettingOut) state = Spikes::Out;
        if (state == Spikes::GettingIn) state = Spikes::In;
    }
    Collectible::update();
}

void DeadlyCollectible::catchCheck() {
    if (collected) return;
    // Spikes still on the move don't kill; a rider in a ship takes the fruit even when they are
    // out.
    if (Player* player = playerOnTile()) isDeadly() ? player->die() : collect(*player);
    if (Player* rider = AlienShip::riderOver(*this)) collect(*rider);
}

void DeadlyCollectible::setFrame() {
    static constexpr std::array LABELS{"Normal", "SpikesOut", "SpikesIdle", "SpikesIn"};
    if (!showComingOrGoing()) gotoAndPlay(isFrozen() ? "Shadow" : LABELS[static_cast<int>(state)]);
}

}  // namespace gelatrix
