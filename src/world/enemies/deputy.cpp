/*
 * Takes the deputy from lying on the floor through getting up to wandering. A frame count ends the
 * first state and the animation the second; below keeps it harmless until it stands.
 */
#include "world/enemies/deputy.hpp"

#include "world/player/player.hpp"

namespace gelatrix {
namespace {

constexpr int DEPUTY_BEFORE_GETUP_DELAY = 60;
constexpr int STANDS_UP = 51;

}  // namespace

Deputy::Deputy(const Art& art, Level& level, Cell cell, Type type) : Lawman(art, level, cell, type) {
    below = true;
    hideShadow();
    frameControl();
}

void Deputy::update() {
    // Its sheriff may still stand on it.
    if (state != State::Up) claimTileIfFree();
    switch (state) {
        case State::OnTheFloor:
            if (++framesOnTheFloor == DEPUTY_BEFORE_GETUP_DELAY) state = State::GettingUp;
            break;
        case State::GettingUp: getUp(); break;
        case State::Up: moveSpeed = gait(); break;
    }
    movement();
    if (state == State::Up && !isMoving()) wander();
    frameControl();
}

void Deputy::getUp() {
    if (animation().currentFrame() == STANDS_UP) {
        below = false;
        fadeInShadow();
        // It turns deadly at this frame, before the animation ends. A player already in the cell
        // no longer enters it, so killsOnEntry would not cover that case.
        if (Player* victim = getTileUnderneath().realPlayer()) victim->die();
    }
    if (animation().onLastFrame()) state = State::Up;
}

void Deputy::frameControl() {
    if (state != State::Up) gotoAndPlay(state == State::OnTheFloor ? "DeputyOnTheFloor" : "DeputyGetUp");
    else if (isMoving()) showFacing("DeputyWalk");
    else gotoAndPlay("DeputyIdle");
}

}  // namespace gelatrix
