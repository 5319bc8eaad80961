/*
 * Works out how cells lie in line, and whether a shooter has a player before it.
 */
#include "world/enemies/corridor.hpp"

#include "world/level.hpp"

namespace gelatrix {

Direction straightWay(Cell from, Cell to) {
    // Down is greater y; two equal cells give Up.
    if (to.x == from.x) return to.y > from.y ? Direction::Down : Direction::Up;
    if (to.y == from.y) return to.x > from.x ? Direction::Right : Direction::Left;
    return Direction::None;
}

bool hasTargetInCorridor(const Walker& shooter) {
    const Direction facing = shooter.lastDirection;
    if (!shooter.getRelativeTile(facing).isEmpty()) return false;

    TileGrid& grid = shooter.level.tileGrid;
    for (Cell middle = shooter.cell;; middle = middle.step(facing)) {
        for (const int across : {-1, 0, 1}) {
            if (grid.getTile(middle.step(rightOf(facing), across)).player()) return true;
        }
        // The side cells come first, so a player beside the first wall still counts. Only a player
        // or a wall ends the loop.
        if (middle != shooter.cell && grid.getTile(middle).wall) return false;
    }
}

}  // namespace gelatrix
