#include "world/enemies/alien_ship.hpp"
#include "world/level.hpp"
#include "world/player/player.hpp"
#include "world/setpieces/cannon.hpp"

namespace gelatrix {
namespace {

constexpr int TURN_FRAMES = 2;  // a tap shorter than this turns without stepping
constexpr int CANNON_TURN_FRAMES = 5;
constexpr double VIEW_MARGIN = 18;

// A key at right angles turns a cannon that way, and the opposite key turns it a quarter of the way.
Direction cannonTurn(Direction facing, Direction key) {
    if (key != reverseOf(facing)) return key;
    return isHorizontal(facing) ? rightOf(facing) : leftOf(facing);
}

}  // namespace

void Player::keyUpdate() {
    if (level.isCompleted()) return;
    if (noControlTimer > 0) {
        --noControlTimer;
    } else if (isBullet()) {
        flyOn();
    } else if (cannon) {
        aimCannon();
    } else if (alienShip) {
        steerShip();
    } else {
        if (!isMoving() && !shootFrame && !isSliding()) walkByKeys();
        if (!isMoving() && isSliding()) slideOn();
        readFireKey();
    }
}

void Player::aimCannon() {
    const Direction key = controls.firstHeld();
    if (++countCannonTurn > CANNON_TURN_FRAMES && key != Direction::None) {
        countCannonTurn = 0;
        if (key != lastDirection) cannon->turn(cannonTurn(lastDirection, key));
    }
    if (controls.holdingShoot()) cannon->shoot();
}

void Player::steerShip() {
    for (const Direction direction : DIRECTIONS) {
        if (controls.holding(direction)) alienShip->steer(direction);
    }
    // A rider holds no cell. A ship may take up a player flying from a cannon, which claims each cell of its flight
    // and stands in the last until it hits the wall: that cell is given up as the player goes up into the ship.
    releaseTile();
    cell = alienShip->cell;
    moveTo(alienShip->position());
    if (controls.holdingShoot()) alienShip->actionInput();
}

void Player::walkByKeys() {
    onIceNewDirection = false;
    const Direction key = controls.firstHeld();
    if (key == Direction::None) {
        turnTimer = 0;
        frameAction = "Stand";
        return;
    }

    // Two players share one view, and neither may walk out of it.
    const Point onScreen = position() + level.camera.offset;
    const double along = isHorizontal(key) ? onScreen.x : onScreen.y;
    const bool backwards = key == Direction::Left || key == Direction::Up;
    if (backwards ? along >= VIEW_MARGIN : along <= VIEW_SIZE - VIEW_MARGIN) {
        lastDirection = key;
        if (turnTimer >= TURN_FRAMES && checkWalkable(key)) walk(key);
    }
    ++turnTimer;
}

void Player::slideOn() {
    if (checkWalkable(lastDirection)) walk(lastDirection);
    else onIceNewDirection = true;
}

void Player::readFireKey() {
    const bool firing = controls.holdingShoot() && !isSliding();
    if (firing && !spaceKey) shootFrame = true;
    spaceKey = firing;
}

}  // namespace gelatrix
