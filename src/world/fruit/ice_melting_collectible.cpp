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

// Merely trying a cell melts its ice.
bool IceMeltingCollectible::canEnter(const Tile& target) {
    if (!target.isEmptyOrIce()) return false;
    if (IceTile* block = target.ice()) {
        aboveOtherObjectOnTile = true;
        moveSpeed = MELTING_SPEED;
        if (!block->showsBreak()) {
            block->quickMeltBlock();
            level.effects.playSound("chilli_melt", 1.4);
        }
    }
    return !target.hasVisibleFruit();
}

void IceMeltingCollectible::setFrame() {
    if (collected && !appearing) showCollect();
    else gotoAndPlay(appearing ? "Appear" : "Normal");
}

}  // namespace gelatrix
