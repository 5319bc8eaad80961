/*
 * Lets an object mark grid cells by their offset from its own, either closing a rectangle to
 * walkers or opening one cell to them while it stays closed to flyers.
 */
#include "world/static_object.hpp"

#include "world/level.hpp"

namespace gelatrix {

Tile& StaticObject::getTile(Cell offset) const {
    return level.tileGrid.getTile(cell + offset);
}

void StaticObject::makeWallSquare(const Footprint& offsets, bool tallWall) {
    // Both corners count: {0, 0} to {3, 2} marks twelve cells.
    for (int dx = offsets.first.x; dx <= offsets.last.x; ++dx) {
        for (int dy = offsets.first.y; dy <= offsets.last.y; ++dy) {
            Tile& tile = getTile({dx, dy});
            tile.wall = true;
            tile.tall = tallWall;
        }
    }
}

void StaticObject::makeTunnel(Cell offset) {
    Tile& tile = getTile(offset);
    tile.wall = false;
    tile.tall = true;
}

}  // namespace gelatrix
