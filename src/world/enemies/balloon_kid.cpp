#include "world/enemies/balloon_kid.hpp"

#include "world/enemies/alien_ship.hpp"
#include "world/level.hpp"

namespace gelatrix {
namespace {

constexpr double SPEED = 2.2;
constexpr int WAILS = 30;  // of the sad animation

}  // namespace

BalloonKid::BalloonKid(const Art& art, Level& level, Cell cell, int type)
    : Enemy(art, level, cell), balloon(type != 2) {
    moveSpeed = SPEED;
    frameControl();
}

void BalloonKid::update() {
    if (!isSad()) movement();
    if (!isMoving()) followPath();
    frameControl();

    if (!isSad()) return;
    if (animation().currentFrame() == WAILS) level.effects.playSound("kid_sad", 3.5);
    if (animation().onLastFrame()) balloon = false;
}

void BalloonKid::followPath() {
    const bool teleported = useTelepad();
    speedFactor = 1;
    patrol.pathTargetControl();
    if (isSad()) return;
    blocked = isHorizontal(patrol.nextStep(teleported)) && !isMoving();
    lastDirection = moveDirection;
}

void BalloonKid::walk(Direction direction) {
    Enemy::walk(direction);
    for (AlienShip* ship : level.alienShipList) {
        if (ship->cell == cell) onShipOverhead(*ship);
    }
}

// A ship that is not there to burst it, being in pieces, high in the sky or on its way home, leaves the balloon whole.
void BalloonKid::onShipOverhead(AlienShip& ship) {
    if (balloon && ship.explode()) getSad();
}

void BalloonKid::getSad() {
    frameAction = "Sad";
    blocked = false;  // or it would idle instead of crying, and so never get over it
}

void BalloonKid::frameControl() {
    if (blocked) return gotoAndPlay(balloon ? "IdleWithBalloon" : "Idle");
    if (isSad() && balloon) return gotoAndPlay("Sad");
    frameAction = balloon ? "WalkWithBalloon" : "Walk";
    Walker::frameControl();
}

}  // namespace gelatrix
