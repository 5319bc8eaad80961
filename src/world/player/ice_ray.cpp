/*
 * Moves a ray one cell at a time, laying or breaking ice until something stops it. The first cell
 * settles which of the two it does for its whole life.
 */
#include "world/player/ice_ray.hpp"

#include "world/floors/telepad.hpp"
#include "world/fruit/collectible.hpp"
#include "world/ice_tile.hpp"
#include "world/level.hpp"

namespace gelatrix {

void IceRay::update() {
    // With a frequency of 2, two updates return here and the third steps.
    if (direction == Direction::None || shootTileTimer++ < shootTileFrequency) return;
    shootTileTimer = 0;
    dead = !step();
    if (dead) level.tileGrid.findPath();
}

// Returns whether the ray goes on.
bool IceRay::step() {
    cell = cell.step(direction);
    const Tile& tile = level.tileGrid.getTile(cell);
    const bool first = ++range == 1;
    const bool open = tile.isEmpty() && !tile.invisibleTile;
    if (first) adding = open;

    if (tile.arrow != Direction::None && tile.arrow != direction) {
        // The turn takes effect on the next step; this cell is still iced or broken.
        direction = tile.arrow;
        level.sounds.playSound("directional_tile");
    }

    if (adding) {
        if (!open || (tile.hasVisibleFruit() && tile.collectibleInside->meltsIce())) return false;
        lay(tile);
        if (first) level.sounds.playSound("ice_wall");
        return true;
    }

    // Goo gives way only to a kick from right beside it.
    IceTile* block = tile.ice();
    if (!block || (block->coveredByGoo && !first)) return false;
    block->breakBlock(first);
    return true;
}

void IceRay::lay(const Tile& tile) {
    // Restores the wait after hurry, so a laying ray gains one quick step only.
    shootTileFrequency = FRAMES_BETWEEN_STEPS;
    level.tileGrid.pathFound = false;
    if (tile.telepad) {
        // No ice is laid on a telepad: the ray carries on from the partner's cell.
        cell = tile.telepad->otherTile().cell;
        tile.telepad->activate();
    } else {
        // The weak pointer leaves IceRays as the ray's owner.
        IceTile::lay(level, cell, IceTile::State::Add).iceRay = weak_from_this();
    }
}

}  // namespace gelatrix
