/*
 * Runs a fruit from its hidden start through appearing and being collected to vanishing. Each
 * update checks for a catch first and then picks the animation from the flags, so a catch shows in
 * the same frame; cues from the animation end the appearing and the collecting.
 */
#include "world/fruit/collectible.hpp"

#include "world/enemies/alien_ship.hpp"
#include "world/ice_tile.hpp"
#include "world/level.hpp"
#include "world/player/player.hpp"

namespace gelatrix {
namespace {

constexpr int BEAMED_AWAY = 6;

int kindOf(std::string_view artClass) {
    constexpr std::string_view PREFIX = "Collectible";
    return artClass.starts_with(PREFIX) ? fruitKind(artClass.substr(PREFIX.size())) : -1;
}

}  // namespace

Collectible::Collectible(const Art& art, Level& level, Cell cell, double height)
    : StaticObject(art, level, cell), kind(kindOf(className())) {
    // Must be set before `claimTile`, which registers only fruit at altitude 0.
    altitude = height;
    visible = false;
    claimTile();
    setShadow("FruitShadow");
    hideShadow();
    stop();
}

void Collectible::claimTile() {
    if (altitude == 0) getTileUnderneath().collectibleInside = this;
}

void Collectible::releaseTile() {
    // Another fruit may have claimed the tile since, and its claim must stand.
    if (Tile& tile = getTileUnderneath(); tile.collectibleInside == this) tile.collectibleInside = nullptr;
}

void Collectible::appear() {
    visible = appearing = true;
    gotoAndPlay("Appear");
    fadeInShadow();
    claimTile();
}

void Collectible::update() {
    // Collecting sets the timer to 1, so the fruit vanishes five updates later, at 6.
    if (beamCollectedTimer > 0 && ++beamCollectedTimer == BEAMED_AWAY) visible = false;
    if (visible) catchCheck();
    setFrame();
}

Player* Collectible::playerOnTile() const {
    Player* player = getTileUnderneath().realPlayer();
    return player && !player->dead ? player : nullptr;
}

void Collectible::catchCheck() {
    if (Player* player = playerOnTile()) collect(*player);
    // Ice over the fruit keeps it from a rider.
    if (Player* rider = AlienShip::riderOver(*this); rider && !getTileUnderneath().ice()) collect(*rider);
}

void Collectible::collect(Player& player) {
    // A collected fruit is still checked while it is visible, so this keeps it from scoring twice,
    // as when a player and a rider reach it in one frame.
    if (std::exchange(collected, true)) return;
    if (player.alienShip && altitude == 0) {
        beamCollectedTimer = 1;
        player.alienShip->addFruitBeam();
    }
    playPickUp();
    player.score.add(points());
    releaseTile();
}

void Collectible::playPickUp() {
    level.sounds.playSound("pick_up_fruit");
}

bool Collectible::isFrozen() const {
    const IceTile* block = getTileUnderneath().ice();
    return block && block->opaque && altitude == 0;
}

void Collectible::showCollect() {
    gotoAndPlay("Collect");
    removeShadow();
}

bool Collectible::showComingOrGoing() {
    // The order matters: appearing goes before collecting, and a beamed fruit keeps its normal
    // look although it is collected.
    if (appearing) gotoAndPlay("Appear");
    else if (isBeamedUp()) gotoAndPlay("Normal");
    else if (collected) showCollect();
    return appearing || collected;
}

void Collectible::setFrame() {
    if (!showComingOrGoing()) gotoAndPlay(isFrozen() ? "Shadow" : "Normal");
}

bool Collectible::onCue(std::string_view cue) {
    if (cue == "finishAppearAnimation") finishAppearAnimation();
    else if (cue == "finishCollectAnimation") visible = false;
    else return false;
    return true;
}

}  // namespace gelatrix
