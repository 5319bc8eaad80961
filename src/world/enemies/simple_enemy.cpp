/*
 * Walks in one of three manners, chosen at construction. Arriving in a cell picks the next step at
 * once, which keeps the walk unbroken, and a walker left standing tries again on each update.
 */
#include "world/enemies/simple_enemy.hpp"

#include "world/fruit/collectible.hpp"

namespace gelatrix {

SimpleEnemy::SimpleEnemy(const Art& art, Level& level, Cell cell, Manner manner, double speed)
    : Enemy(art, level, cell), manner(manner) {
    moveSpeed = speed;
}

void SimpleEnemy::update() {
    movement();
    if (!isMoving()) nextStep();
    if (isMoving()) showFacing("Walk");
    else gotoAndPlay("Stand");
}

void SimpleEnemy::stepped() {
    useTelepad();
    speedFactor = 1;
    nextStep();
}

void SimpleEnemy::nextStep() {
    // A chaser that no path reaches wanders like a wanderer. On a player's own cell it stays put.
    if (manner == Manner::WallFollower) followWall();
    else if (manner == Manner::Wanderer || distance(Field::Path) == UNREACHED) wander();
    else if (!isOnPlayer(Field::Path)) walk(findDirection(Field::Path).value_or(Direction::None));
}

void SimpleEnemy::followWall() {
    walk(firstOpenClockwise(lastDirection, [this](Direction way) { return checkWalkable(way); }));
    // The heading is stored only once a step has begun, since the next clockwise search starts
    // from it.
    if (isMoving()) lastDirection = moveDirection;
}

bool SimpleEnemy::checkWalkable(Direction direction) {
    // A level can steer a wall follower with strawberries, even before their wave.
    const Collectible* fruit = getRelativeTile(direction).collectibleInside;
    if (manner == Manner::WallFollower && fruit && fruit->kind == fruitKind("Strawberry")) return false;
    return Enemy::checkWalkable(direction);
}

}  // namespace gelatrix
