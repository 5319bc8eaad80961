#include "world/enemies/cow_enemy.hpp"

#include "world/level.hpp"

namespace gelatrix {
namespace {

constexpr double HOP_SPEED = 5.3;
constexpr FrameRange AIRBORNE{5, 11};  // of the walk animation: just long enough for one cell
constexpr int BUTT_LANDS = 14;

constexpr int FIRST_PAUSE = 5;
constexpr int PAUSE_AFTER_HOP = 14;
constexpr int PAUSE_AFTER_BUTT = 31;

}  // namespace

CowEnemy::CowEnemy(const Art& art, Level& level, Cell cell) : Enemy(art, level, cell), pauseTimer(FIRST_PAUSE) {
    shunsTelepads = true;
}

void CowEnemy::update() {
    // Only a shove takes it off its cell's anchor while it stands; it hops after it.
    if (state != State::Hopping && !isOnAnchor()) hopAgain();
    if (state == State::Hopping) hop();
    else if (state == State::Pausing) --pauseTimer;

    if (state == State::Pausing && pauseTimer == 0) nextStep();
    else moveDirection = lastDirection;  // or it would face down as soon as it had landed

    frameControl();
    if (state == State::Butting) butt();
}

void CowEnemy::hopAgain() {
    if (isMoving()) lastDirection = moveDirection;
    state = State::Hopping;
    frameControl();
    animation().gotoAndPlay(1);
}

void CowEnemy::hop() {
    moveSpeed = AIRBORNE.contains(animation().currentFrame()) ? HOP_SPEED : 0;
    movement();
    if (!animation().onLastFrame()) return;
    // A hop carries it just one cell, and a shove in mid-hop may have left it further to go.
    if (isOnAnchor()) pause(PAUSE_AFTER_HOP);
    else hopAgain();
}

void CowEnemy::butt() {
    if (animation().currentFrame() == BUTT_LANDS) {
        getRelativeTile(lastDirection).smashIce();
        level.sounds.playSound("squid_slap");
    }
    if (animation().onLastFrame()) pause(PAUSE_AFTER_BUTT);
}

void CowEnemy::pause(int frames) {
    state = State::Pausing;
    pauseTimer = frames;
}

void CowEnemy::nextStep() {
    const bool facesIce = !isOnPlayer(Field::Break) && stepOrFaceIce(findDirection(Field::Break));
    state = facesIce ? State::Butting : State::Hopping;
}

void CowEnemy::frameControl() {
    frameAction = state == State::Pausing ? "Idle" : state == State::Butting ? "Break" : "Walk";
    Enemy::frameControl();
}

}  // namespace gelatrix
