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

bool IceMeltingCollectible::mayEnter(const Tile& target) const {
    return target.isEmptyOrIce() && !target.hasVisibleFruit();
}

// Merely trying a cell melts its ice, and hurries a slow melt. A chilli held back by a fruit in the block tries it at
// every rest: a block that melts quickly already melts on by itself, and one melt is heard once.
bool IceMeltingCollectible::canEnter(const Tile& target) {
    if (IceTile* block = target.isEmptyOrIce() ? target.ice() : nullptr) {
        aboveOtherObjectOnTile = true;
        moveSpeed = MELTING_SPEED;
        if (!block->showsBreak() && block->state() != IceTile::State::QuickMelt) {
            if (!block->hasBegunMelting() || block->state() == IceTile::State::Melt)
                level.effects.playSound("chilli_melt", 1.4);
            block->quickMeltBlock();
        }
    }
    return mayEnter(target);
}

void IceMeltingCollectible::setFrame() {
    if (collected && !appearing) showCollect();
    else gotoAndPlay(appearing ? "Appear" : "Normal");
}

}  // namespace gelatrix
