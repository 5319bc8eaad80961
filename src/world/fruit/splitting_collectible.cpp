/*
 * Wanders until the level's cycle asks for a split, then plays the split animation on the spot and
 * ends it as two fruits, one on each side of the old cell. The wish is kept in toSplit until the
 * current step is over.
 */
#include "world/fruit/splitting_collectible.hpp"

#include "world/level.hpp"

namespace gelatrix {
namespace {

constexpr int MOST_THAT_STILL_SPLIT = 8;
constexpr int INHALES = 19;  // of the split animation

}  // namespace

void SplittingCollectible::update() {
    dead = collected && !visible;
    if (!visible) return;
    WalkingCollectible::update();
    if (collected) return;

    if (level.countSplitBlueberry == BLUEBERRIES_SPLIT && level.count<SplittingCollectible>() <= MOST_THAT_STILL_SPLIT)
        toSplit = true;
    if (splitting && currentLabel() == "Split") watchSplit();
    if (isMoving() || splitting) return;

    // The wish is used up even if a side is blocked, so a blocked fruit waits for the next cycle.
    splitting = std::exchange(toSplit, false) && freeAtTile(getRelativeTile(Direction::Left)) &&
                freeAtTile(getRelativeTile(Direction::Right));
    if (!splitting) wander();
}

void SplittingCollectible::watchSplit() {
    if (animation().currentFrame() == INHALES) {
        fadeOutShadow();
        level.sounds.playSound("icecream_breath_in");
    }
    if (!animation().onLastFrame()) return;

    // Looked up before the move, since it is relative to the cell: from column 5 the fruit goes to
    // 6 and its twin to 4.
    const Tile& left = getRelativeTile(Direction::Left);
    splitting = false;
    moveClaimTo(cell.step(Direction::Right));
    moveTo(cell.corner());
    fadeInShadow();
    gotoAndPlay("Normal");
    // The left cell may have been taken during the animation; then there is no twin.
    if (!freeAtTile(left)) return;

    auto& twin = level.addActive<SplittingCollectible>(className(), left.cell);
    twin.visible = true;
    twin.appearing = false;
    twin.fadeInShadow();
}

void SplittingCollectible::setFrame() {
    if (collected && !appearing) showCollect();
    else if (splitting && !appearing) gotoAndPlay("Split");
    else Collectible::setFrame();
}

}  // namespace gelatrix
