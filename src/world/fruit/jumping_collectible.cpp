/*
 * Alternates between steps on foot and flights of two cells. nextStep() claims the landing cell
 * and takeOff() starts the animation, whose cues then drive the flight: they set when it is out of
 * reach, when it moves along and when it is over. update() raises and lowers flyHeight around
 * this.
 */
#include "world/fruit/jumping_collectible.hpp"

#include "world/level.hpp"
#include "world/player/player.hpp"

namespace gelatrix {
namespace {

constexpr double WALKING_SPEED = 3;
constexpr double FLYING_SPEED = 2;
constexpr int CLIMB = 4;

}  // namespace

JumpingCollectible::JumpingCollectible(const Art& art, Level& level, Cell cell)
    : WalkingCollectible(art, level, cell, WALKING_SPEED) {
    lastDirection = Direction::Left;
    nextStep();
}

void JumpingCollectible::update() {
    if (jumpOwed && visible && !appearing && !collected) takeOff();
    // While the height changes, the base update is skipped, so it doesn't slide on the way up or
    // down. It climbs by 4, so the test for above needs a TILE_SIZE that 4 divides.
    if (flying ? flyHeight < TILE_SIZE : flyHeight > 0) {
        flyHeight += flying ? CLIMB : -CLIMB;
        above = flyHeight == TILE_SIZE;
        return;
    }
    moveSpeed = !flying ? WALKING_SPEED : flyingAlong ? FLYING_SPEED : 0;
    WalkingCollectible::update();
    if (isAtRest() && !flying) nextStep();
}

bool JumpingCollectible::escapes(const Player& player) const {
    return tooHigh && !player.alienShip;
}

// In the air the end of the slide merely stops it; the endFlying cue chooses the next step.
void JumpingCollectible::stepped() {
    if (flying) flyingAlong = false;
    else nextStep();
}

void JumpingCollectible::nextStep() {
    if (!canJump()) return wander();
    walk(lastDirection, 2);
    // A flight that played out unseen would leave it to cross the obstacle on foot.
    jumpOwed = !visible || appearing;
    if (!jumpOwed) takeOff();
}

void JumpingCollectible::takeOff() {
    jumpOwed = false;
    flying = true;
    flyingAlong = false;
    replay("Flying");
    level.sounds.playSound("pineapple");
}

bool JumpingCollectible::canJump() {
    // It jumps just when the next cell is closed and the one behind it is open and not tall.
    if (canWalk(lastDirection) || !canWalk(lastDirection, 2) || getRelativeTile(lastDirection, 2).tall) return false;
    const Tile& obstacle = getRelativeTile(lastDirection);
    return !obstacle.collectibleInside && (!obstacle.walker() || obstacle.walker()->canJumpOver());
}

void JumpingCollectible::setFrame() {
    if (flying && (!collected || isBeamedUp())) gotoAndPlay("Flying");
    else Collectible::setFrame();
}

bool JumpingCollectible::onCue(std::string_view cue) {
    if (cue == "startTooHigh" || cue == "endTooHigh") {
        tooHigh = cue == "startTooHigh";
    } else if (cue == "startFlyingAlong") {
        flyingAlong = true;
    } else if (cue == "endFlying") {
        flying = false;
        if (isAtRest()) nextStep();
    } else {
        return Collectible::onCue(cue);
    }
    return true;
}

}  // namespace gelatrix
