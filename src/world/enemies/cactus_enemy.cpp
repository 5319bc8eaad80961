/*
 * Takes the cactus round four states: it sleeps on a timer, wakes, walks its patrol and settles
 * again at a path point. update moves it only while walking, lets followPath settle it or step on,
 * then shows the state's animation, whose last frame ends waking and settling.
 */
#include "world/enemies/cactus_enemy.hpp"

#include "world/enemies/enemy.hpp"
#include "world/ice_tile.hpp"
#include "world/level.hpp"
#include "world/player/player.hpp"

namespace gelatrix {
namespace {

constexpr double SPEED = 1;
// Asleep with the timer at 1 to 199 it can be jumped over; from 200 until it wakes at 240 it
// cannot.
constexpr int STIRS = 200;  // on the sleep timer
constexpr int WAKES = 240;
constexpr double VOLUME = 1.2;

}  // namespace

CactusEnemy::CactusEnemy(const Art& art, Level& level, Cell cell, int type) : Walker(art, level, cell), type(type) {
    moveSpeed = SPEED;
    setShadow("block_shadow_new", {1, 20});
    claimTile();
}

bool CactusEnemy::canJumpOver() const {
    return state == State::Asleep && sleepTimer < STIRS;
}

void CactusEnemy::update() {
    if (state == State::Walking) movement();
    if (!isMoving()) followPath();
    frameControl();
    // Comes after frameControl, so that a cactus that has just begun to settle is tested on its
    // settling animation and not on the last frame of its walk.
    advanceState();
}

void CactusEnemy::followPath() {
    const bool teleported = useTelepad();
    // isHarmful still tells of the frame before: on the first walking frame it is false, so the
    // cactus leaves its point instead of settling there again.
    if (patrol.pathTargetControl() && isHarmful()) {
        state = State::Settling;
        walkTimer = 0;
        level.playOncePerFrame("stomp_to_sleep", VOLUME);
    }
    if (state != State::Walking) return;
    patrol.nextStep(teleported);
    lastDirection = moveDirection;
}

void CactusEnemy::advanceState() {
    if (state == State::Asleep && ++sleepTimer == WAKES) {
        state = State::WakingUp;
        level.playOncePerFrame("wake_up", VOLUME);
    } else if (state == State::WakingUp && animation().onLastFrame()) {
        state = State::Walking;
    } else if (state == State::Settling && animation().onLastFrame()) {
        state = State::Asleep;
        sleepTimer = 1;
    }
}

bool CactusEnemy::checkWalkable(Direction direction) {
    const Tile& next = getRelativeTile(direction);
    // An enemy that cannot give way stops it as a wall does.
    if (const Enemy* inTheWay = next.occupant<Enemy>()) return inTheWay->canBeShoved(direction, this);
    return !next.wall && (!next.itemInside || next.walker() || next.ice());
}

void CactusEnemy::walk(Direction direction) {
    const Tile& next = getRelativeTile(direction);
    if (Player* victim = next.realPlayer()) victim->die();
    next.smashIce();
    if (Enemy* inTheWay = next.occupant<Enemy>()) {
        if (!inTheWay->walkOutOfWall(direction, this)) return;
        // A sponge that sat on a block leaves it behind.
        if (IceTile* block = level.iceOn(next.cell)) block->quickBreakBlock();
    }
    Walker::walk(direction);
}

void CactusEnemy::frameControl() {
    if (state != State::Walking) {
        frameAction = "";
        return gotoAndPlay(state == State::Asleep ? "Sleep" : state == State::WakingUp ? "WakeUp" : "BackToSleep");
    }
    frameAction = "Walk";
    Walker::frameControl();
    // walkTimer is back at 0 after each settling, so the shift comes once per walk: a 40-frame
    // animation would start at frame 20.
    if (++walkTimer == 1 && type == 2) animation().gotoAndPlay(animation().totalFrames() / 2);
}

}  // namespace gelatrix
