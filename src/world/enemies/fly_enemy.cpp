#include "world/enemies/fly_enemy.hpp"

#include "world/level.hpp"
#include "world/player/player.hpp"

namespace gelatrix {
namespace {

constexpr double SPEED = 1.8;
constexpr double FLYING_ALTITUDE = 60;
constexpr double CATCH_REACH = 4;
constexpr int STEPS_PER_FLIGHT = 14;
constexpr int REST_TIME = 120;

// Frames of the animations.
constexpr int GULP = 7;
constexpr int TOUCH_DOWN = 35;
constexpr int LIFT_OFF = 11;

// A rider cannot die, so it would stay swallowed in a level that could be neither won nor lost.
bool isEdible(const Player& player) {
    return !player.dead && !player.alienShip;
}

}  // namespace

// Each fly starts two steps more tired than the one before, so that they rest in turn.
FlyEnemy::FlyEnemy(const Art& art, Level& level, Cell cell)
    : Enemy(art, level, cell), countFly(2 * level.count<FlyEnemy>() % STEPS_PER_FLIGHT) {
    altitude = FLYING_ALTITUDE;
    moveSpeed = SPEED;
    aboveOtherObjectOnTile = true;
    setShadow("FruitShadow");
    level.roamers.enter(*this);
}

void FlyEnemy::update() {
    if (state == State::Flying) {
        movement();
        if (!isMoving()) chase(Field::Fly);
    }

    if (state == State::Flying) frameControl();
    else if (state == State::Eating) eat();
    else if (state == State::Falling) fall();
    else if (state == State::TakingOff) takeOff();

    // Either of these may follow on the very frame on which an animation has ended.
    if (state == State::Flying) catchPlayerBelow();
    if (state == State::Tired) rest();
}

bool FlyEnemy::checkWalkable(Direction direction) {
    const Tile& next = getRelativeTile(direction);
    return !next.tall && !level.roamers.hasAnother(next.cell, *this);
}

void FlyEnemy::walk(Direction direction) {
    const Tile& here = getTileUnderneath();
    if (Player* player = here.realPlayer(); player && isEdible(*player)) {
        startEating(*player);
    } else if (++countFly > STEPS_PER_FLIGHT && !here.itemInside) {
        countFly = 0;
        state = State::Falling;
        claimTile();
    } else {
        Enemy::walk(direction);
    }
}

void FlyEnemy::onPowerPad() {
    if (state == State::Tired) countRest = REST_TIME;
}

void FlyEnemy::catchPlayerBelow() {
    for (const auto& player : level.players) {
        if (isEdible(*player) && !player->isBullet() && isWithin(CATCH_REACH, *player)) return startEating(*player);
    }
}

void FlyEnemy::startEating(Player& player) {
    state = State::Eating;
    playerEaten = &player;
    player.getStuck();
}

void FlyEnemy::eat() {
    gotoAndPlay("Eat");
    if (animation().currentFrame() == GULP) {
        playerEaten->visible = false;
        playerEaten->die();
    }
    if (animation().onLastFrame()) state = State::Flying;
}

void FlyEnemy::fall() {
    // Coming down and resting it holds its cell, and takes it back from a player who walked under it and on.
    claimTileIfFree();
    gotoAndPlay("Fall");
    if (animation().currentFrame() == TOUCH_DOWN) {
        altitude = 0;
        level.sounds.playSound("log_roll_hit");
    } else if (animation().onLastFrame()) {
        gotoAndPlay("Tired");
        state = State::Tired;
        countRest = 1;
    }
}

void FlyEnemy::rest() {
    claimTileIfFree();
    if (++countRest <= REST_TIME) return;
    gotoAndPlay("TakeOff");
    state = State::TakingOff;
    releaseTile();
    level.effects.playSound("fly_eat", 0.7);
}

void FlyEnemy::takeOff() {
    if (animation().currentFrame() == LIFT_OFF) altitude = FLYING_ALTITUDE;
    else if (animation().onLastFrame()) state = State::Flying;
}

}  // namespace gelatrix
