#pragma once

#include "world/renderable.hpp"

namespace gelatrix {

// An object that stands on the corner of its cell. It starts without a shadow.
class StaticObject : public Renderable {
public:
    StaticObject(const Art& art, Level& level, Cell cell) : Renderable(art, level, cell) { moveTo(cell.corner()); }

    // Offsets are from its own cell, and those beyond the grid are skipped.
    Tile& getTile(Cell offset = {}) const;
    // Each of these sets or clears the tall flag as well.
    void makeWallSquare(const Footprint& offsets, bool tallWall = false);
    void makeTunnel(Cell offset);
};

}  // namespace gelatrix
