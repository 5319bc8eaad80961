/*
 * Moves a fruit between cells in two parts: walk() shifts the claim to the target cell at once,
 * and update() slides the fruit after it, frame by frame, then calls stepped() for the next
 * choice. wander() and findEscape() choose the ways.
 */
#include "world/fruit/walking_collectible.hpp"

#include "world/enemies/alien_ship.hpp"
#include "world/level.hpp"
#include "world/player/player.hpp"

namespace gelatrix {

void WalkingCollectible::update() {
    Collectible::update();
    if (!isMoving() || !visible || appearing) return;
    if (!slideTowards(x, y, cell.corner(), moveDirection, moveSpeed * speedFactor)) return;
    // Cleared before stepped(), which may start a new step. The doubled speed of a power pad ends
    // here too.
    moveDirection = Direction::None;
    speedFactor = 1;
    if (!collected) stepped();
}

void WalkingCollectible::catchCheck() {
    if (getTileUnderneath().ice()) return;
    for (const auto& player : level.players) {
        // A rider is measured by the ship, with its altitude and place.
        const Walker& catcher = player->alienShip ? static_cast<const Walker&>(*player->alienShip) : *player;
        if (player->dead || catcher.altitude < altitude || escapes(*player)) continue;
        if (std::abs(catcher.x - x - TILE_SIZE / 2.0) < TILE_SIZE && std::abs(catcher.y - y) < TILE_SIZE)
            collect(*player);
    }
}

void WalkingCollectible::walk(Direction direction, int distance) {
    moveClaimTo(cell.step(direction, distance));
    moveDirection = direction;
}

void WalkingCollectible::moveClaimTo(Cell destination) {
    releaseTile();
    setCell(destination);
    claimTile();
}

void WalkingCollectible::wander() {
    // The choice is made with the const tests; canWalk() comes after it because trying a cell may
    // change it, as melting does.
    lastDirection = randomWalk.decide(lastDirection, level.random, [this](Direction way) {
        const Tile& tile = getRelativeTile(way);
        return freeAtTile(tile) && mayEnter(tile);
    });
    if (canWalk(lastDirection)) walk(lastDirection);
}

std::optional<Direction> WalkingCollectible::findEscape(Field field) {
    std::optional<Direction> escape;
    // It starts from its own distance, so equal ways don't count: from 4, neighbours at 4 and 5
    // give the 5.
    float furthest = getTileUnderneath().distance(field);
    for (const Direction way : DIRECTIONS) {
        if (!canWalk(way)) continue;
        if (const Tile& tile = getRelativeTile(way); !tile.collectibleInside && tile.distance(field) > furthest) {
            furthest = tile.distance(field);
            escape = way;
        }
    }
    return escape;
}

}  // namespace gelatrix
