#pragma once

#include <functional>

#include "world/tile.hpp"

namespace gelatrix {

// The cells of a level, and the distance fields over them.
class TileGrid {
public:
    TileGrid(Level& level, int width, int height);

    const int gridWidth;
    const int gridHeight;
    std::vector<Tile> list;  // column by column

    // Clear this when the maze changes: the level then floods the fields again before the players move.
    bool pathFound = false;

    bool contains(Cell cell) const { return cell.x >= 0 && cell.x < gridWidth && cell.y >= 0 && cell.y < gridHeight; }
    // Beyond the grid there is a tall, empty, unreached wall, which forgets whatever is done to it.
    Tile& getTile(Cell cell) { return contains(cell) ? list[cell.x * gridHeight + cell.y] : outside(cell); }

    void findPath();

    // One of the cells that pass a test, each as likely as the next; none if no cell does.
    Tile* pickTile(const std::function<bool(const Tile&)>& test);
    Tile* getRandomTile();  // no wall, and empty or holding ice
    Tile* getRandomEmptyTile();

    // Lifts the pad and the ice block of a cell for eight frames.
    void bounceUp(Tile& tile);
    void updateBounces();

    void releaseStaleClaims();
    // Clears every reference to an object that is about to be destroyed.
    void forget(const Renderable& object);

private:
    Tile& outside(Cell cell);

    Level& level;
    Tile beyond;
    std::vector<Tile*> bouncingTileList;
};

}  // namespace gelatrix
