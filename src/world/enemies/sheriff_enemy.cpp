#include "world/enemies/sheriff_enemy.hpp"

#include "world/enemies/deputy.hpp"
#include "world/ice_tile.hpp"
#include "world/level.hpp"

namespace gelatrix {
namespace {

// Counts of the spin.
constexpr int LENGTH_TRANSITION = 6;
constexpr int RED_BREAKS = LENGTH_TRANSITION + 1;
constexpr int PLAIN_BREAKS = 26;
constexpr int PLAIN_MOVES_ON = 31;
constexpr double SPIN_SPEED = 2;

// Frames of the jump.
constexpr int LANDS_FLAT = 24;
constexpr int RISES = 91;

constexpr int STEPS_BEFORE_JUMP = 11;
constexpr int NO_JUMP_AFTER_SHOVE = 60;
constexpr int MOST_DEPUTIES = 15;

}  // namespace

void SheriffEnemy::update() {
    if (walkedOutTimer > 0 && ++walkedOutTimer > NO_JUMP_AFTER_SHOVE) walkedOutTimer = 0;
    if (jumping) updateJump();
    else advance();
    frameControl();
}

void SheriffEnemy::advance() {
    if (isSpinning()) spin();
    else moveSpeed = gait();
    if (isRed() || !isSpinning()) movement();
    if (isSpinning()) ++spinTimer;

    const bool spunThrough = isRed() && spinTimer > RED_BREAKS;
    if (isMoving() || (isSpinning() && !spunThrough)) return;
    speedFactor = 1;
    nextStep();
    leaveDeputy();
}

void SheriffEnemy::spin() {
    moveSpeed = spinTimer > LENGTH_TRANSITION ? SPIN_SPEED : 0;
    // After a shove there may be a wall or a creature where the block was.
    if (spinTimer == (isRed() ? RED_BREAKS : PLAIN_BREAKS) && checkWalkable(newDirection)) walk(newDirection);
    if (!isRed() && spinTimer == PLAIN_MOVES_ON) spinTimer = 0;
}

void SheriffEnemy::nextStep() {
    if (isOnPlayer(Field::Break)) return;
    const Direction previous = std::exchange(newDirection, findDirection(Field::Break).value_or(Direction::None));
    if (newDirection == Direction::None) return wander();

    ++walkCounter;
    if (IceTile* block = getRelativeTile(newDirection).ice()) return spinInto(*block, newDirection == previous);
    spinTimer = 0;
    if (mayJump()) jump();
    else walk(newDirection);
}

void SheriffEnemy::spinInto(IceTile& block, bool sameWay) {
    if (isSpinning() && sameWay) {
        spinTimer = RED_BREAKS;
    } else {
        spinTimer = 1;
        level.effects.playSound("sheriff_spin_attack", 1.5);
    }
    lastDirection = newDirection;
    if (!isRed()) block.vibrate();
}

bool SheriffEnemy::mayJump() const {
    return walkCounter >= STEPS_BEFORE_JUMP && getTileUnderneath().allowDuplicate && walkedOutTimer == 0 &&
           freeAtTile(getRelativeTile(Direction::Up));
}

void SheriffEnemy::jump() {
    walkCounter = 0;
    jumping = true;
    level.effects.playSound("worm_jump_out", 1.3);
}

void SheriffEnemy::updateJump() {
    const Clip& leap = animation();
    if (leap.currentFrame() == LANDS_FLAT) {
        fadeOutShadow();
        level.effects.playSound("narwhal_hit");
    }
    if (leap.currentFrame() == RISES) fadeInShadow();
    if (!leap.onLastFrame()) return;
    jumping = false;
    nextDeputyPosition = cell;
}

void SheriffEnemy::leaveDeputy() {
    if (!nextDeputyPosition || numberOfDeputies == MOST_DEPUTIES) return;
    level.addActive<Deputy>("SheriffEnemy", *nextDeputyPosition, type);
    // A sheriff that has not stepped off leaves it lying under itself, and keeps the cell while it stands there: what
    // walks in meets the sheriff. The deputy takes the cell once the sheriff has gone.
    if (cell == *nextDeputyPosition) claimTile();
    nextDeputyPosition.reset();
    ++numberOfDeputies;
}

bool SheriffEnemy::checkWalkable(Direction direction) {
    const Tile& next = getRelativeTile(direction);
    return (next.ice() && !next.wall) || Enemy::checkWalkable(direction);
}

void SheriffEnemy::walk(Direction direction) {
    // Even a wandering step smashes the block that it enters, which would otherwise stay in view and stop nothing.
    if (mayStartStep(direction)) getRelativeTile(direction).smashIce();
    Enemy::walk(direction);
}

void SheriffEnemy::frameControl() {
    if (jumping) return gotoAndPlay("Jump");
    frameAction = !isSpinning() ? "Walk" : spinTimer <= LENGTH_TRANSITION ? "TransSpinStart" : "Spin";
    Enemy::frameControl();
}

}  // namespace gelatrix
