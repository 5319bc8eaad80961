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

    // A flood and a pick each sweep the whole grid. So that a crowd on a huge grid cannot stall a frame, there is an
    // allowance of sweeps, which no level of a playable size comes near. Beyond it, floods wait until it is renewed,
    // and picks only try a few cells.
    void renewSweeps() { cellsSwept = 0; }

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
    bool takeSweep();

    Level& level;
    Tile beyond;
    std::size_t cellsSwept = 0;
    std::vector<Tile*> bouncingTileList;
};

}  // namespace gelatrix
