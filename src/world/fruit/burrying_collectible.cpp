#include "world/fruit/burrying_collectible.hpp"

#include "world/level.hpp"

namespace gelatrix {
namespace {

constexpr int LAST_STEP = 10;
constexpr int OUT_OF_REACH = 25;  // these three are frames since it began to dig
constexpr int DIGGING_IS_HEARD = 30;
constexpr int STAYS_UNDER = 300;
constexpr int SINKS = 34;    // of the animation Under
constexpr int EMERGES = 10;  // of the animation Out

}  // namespace

// The carrots of a level start at different counts, so that they do not all dig at once.
BurryingCollectible::BurryingCollectible(const Art& art, Level& level, Cell cell)
    : WalkingCollectible(art, level, cell, 1.8), countIsOut(std::max(level.count<BurryingCollectible>() * 3 % 9, 1)) {}

void BurryingCollectible::update() {
    // It chooses only in a frame that it begins at rest, so it stays a frame in each cell that it reaches.
    const bool resting = !isMoving();
    WalkingCollectible::update();
    if (resting && isAtRest() && !isBuried()) nextStep();
    if (isBuried()) ++countUnder;
}

void BurryingCollectible::nextStep() {
    const Tile& here = getTileUnderneath();
    if (currentLabel() == "Normal") wander();
    if (isMoving()) ++countIsOut;
    if (countIsOut <= LAST_STEP || here.isPad()) return;
    countIsOut = countUnder = 0;
    moveDirection = Direction::None;
    moveClaimTo(here.cell);
}

void BurryingCollectible::catchCheck() {
    if (countUnder <= OUT_OF_REACH) WalkingCollectible::catchCheck();
}

void BurryingCollectible::setFrame() {
    if (collected && !appearing) showCollect();
    else if (isBuried()) watchBurrow();
    else Collectible::setFrame();
}

void BurryingCollectible::watchBurrow() {
    if (currentLabel() == "Out") {
        if (animation().currentFrame() == EMERGES) fadeInShadow();
        if (!animation().onLastFrame()) return;
        gotoAndPlay("Normal");
        countIsOut = 1;
        countUnder = 0;
    } else if (countUnder > STAYS_UNDER && !getTileUnderneath().itemInside) {
        gotoAndPlay("Out");
        level.effects.playSound("carrot_out", 0.9);
    } else {
        gotoAndPlay("Under");
        if (animation().currentFrame() == SINKS) fadeOutShadow();
        if (countUnder == DIGGING_IS_HEARD) level.effects.playSound("carrot_in", 0.9);
    }
}

}  // namespace gelatrix
