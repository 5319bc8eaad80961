#include "world/fruit/ice_melting_collectible.hpp"

#include "world/ice_tile.hpp"
#include "world/level.hpp"

namespace gelatrix {

void IceMeltingCollectible::update() {
    if (!visible) return;
    WalkingCollectible::update();
    if (isAtRest()) nextStep();
}

void IceMeltingCollectible::nextStep() {
    moveSpeed = SPEED;
    aboveOtherObjectOnTile = false;
    wander();
}

bool IceMeltingCollectible::freeAtTile(const Tile& tile) const {
    return tile.isEmptyOrIce() && !tile.collectibleInside;
}

// Merely trying a cell melts its ice. A chilli held back by a fruit in the block tries it at every rest: a block that
// is melting already melts on by itself, and one melt is heard once.
bool IceMeltingCollectible::canEnter(const Tile& target) {
    if (!target.isEmptyOrIce()) return false;
    if (IceTile* block = target.ice()) {
        aboveOtherObjectOnTile = true;
        moveSpeed = MELTING_SPEED;
        if (!block->showsBreak() && !block->isMelting()) {
            if (!block->hasBegunMelting()) level.effects.playSound("chilli_melt", 1.4);
            block->quickMeltBlock();
        }
    }
    return !target.hasVisibleFruit();
}

void IceMeltingCollectible::setFrame() {
    if (collected && !appearing) showCollect();
    else gotoAndPlay(appearing ? "Appear" : "Normal");
}

}  // namespace gelatrix
