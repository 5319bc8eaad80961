/*
 * Gives enemies their common rules for entering cells and choosing steps. chase follows a distance
 * field downhill, stepOrFaceIce turns to ice when there is no such way, and both fall back on
 * wander. Their steps go through walk, which may kill a player in the cell ahead before moving in.
 */
#include "world/enemies/enemy.hpp"

#include "world/level.hpp"
#include "world/player/player.hpp"

namespace gelatrix {

Enemy::Enemy(const Art& art, Level& level, Cell cell) : Walker(art, level, cell) {
    frameAction = "Walk";
    claimTile();
}

bool Enemy::checkWalkable(Direction direction) {
    const Tile& next = getRelativeTile(direction);
    if (shunsTelepads && next.telepad) return false;
    // A player who walks in on an alien's disguise holds its cell until the disguise squashes it: no enemy follows.
    if (level.alienStandsIn(cell.step(direction))) return false;
    return next.realPlayer() || Walker::checkWalkable(direction);
}

void Enemy::walk(Direction direction) {
    // A victim counts only if the step may start, or an enemy that is held up could kill without
    // moving.
    Player* victim = mayStartStep(direction) ? getRelativeTile(direction).realPlayer() : nullptr;
    if (victim && stepKills(*victim)) victim->die();
    Walker::walk(direction);
}

bool Enemy::letsIn(const Player& player) const {
    return !player.isClone();
}

bool Enemy::killsOnEntry(const Player& player) const {
    return !player.isClone() && altitude < HARMLESS_ALTITUDE;
}

std::optional<Direction> Enemy::findDirection(Field field) {
    // Only a cell at least one step nearer will do: at distance 5 a neighbour at 4 is taken, one
    // at 5 is not. Of several, the first in DIRECTIONS wins.
    const float wanted = distance(field) - 1;
    for (const Direction way : DIRECTIONS) {
        const float there = getRelativeTile(way).distance(field);
        if (there <= wanted && there != UNREACHED && checkWalkable(way)) return way;
    }
    return {};
}

std::optional<Direction> Enemy::findBlockToBreak() const {
    std::optional<Direction> found;
    for (const Direction side : DIRECTIONS) {
        // There is no early exit, so with ice on several sides the last in DIRECTIONS is chosen.
        if (const Tile& tile = getRelativeTile(side); !tile.wall && tile.ice()) found = side;
    }
    return found;
}

void Enemy::chase(Field field) {
    if (isOnPlayer(field)) return;
    if (const auto way = findDirection(field)) walk(*way);
    else wander();
}

// True only when it has turned to ice without stepping, which callers take as the signal to
// attack.
bool Enemy::stepOrFaceIce(std::optional<Direction> way) {
    if (way) {
        walk(*way);
    } else if (const auto side = findBlockToBreak()) {
        lastDirection = *side;
        return true;
    } else {
        wander();
    }
    return false;
}

void Enemy::wander() {
    moveDirection = Direction::None;
    lastDirection =
        randomWalk.decide(lastDirection, level.random, [this](Direction way) { return isOpenToWander(way); });
    // If the chosen way fails this check, moveDirection stays None and the enemy just faces that
    // way.
    if (checkWalkable(lastDirection)) walk(lastDirection);
}

bool Enemy::isOpenToWander(Direction way) {
    // The free test goes first: a breaker that merely asks its step about a telepad puts off its chase.
    return freeAtTile(getRelativeTile(way)) && checkWalkable(way);
}

// findDirection does not ask this test; wandering does, and so keeps off visible fruit but may
// still walk into a real player.
bool Enemy::freeAtTile(const Tile& tile) const {
    if (shunsTelepads && tile.telepad) return false;
    return !tile.wall && (!tile.itemInside || tile.realPlayer()) && !tile.hasVisibleFruit();
}

}  // namespace gelatrix
