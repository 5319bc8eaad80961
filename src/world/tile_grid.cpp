/*
 * Stores a level's cells and serves path floods, random picks and bounces over them. Floods and
 * picks draw on one shared count of swept cells, which takeSweep checks and renewSweeps resets.
 * Bouncing cells are kept as pointers into the list, which the constructor fills to its full size.
 */
#include "world/tile_grid.hpp"

#include "world/flood.hpp"
#include "world/floors/pads.hpp"
#include "world/fruit/collectible.hpp"
#include "world/ice_tile.hpp"
#include "world/level.hpp"

namespace gelatrix {
namespace {

constexpr std::array BOUNCE_ALTITUDES{8, 10, 10, 10, 8, 6, 4, 2, 0};

void lift(const Tile& tile, int altitude) {
    if (IceTile* block = tile.ice()) block->lift(altitude);
    // Only the first pad found in this order is lifted, along with any ice block.
    for (Renderable* pad : {tile.snowflakePad, tile.gooTile, static_cast<Renderable*>(tile.iceFloor), tile.powerPad}) {
        if (!pad) continue;
        pad->altitude = altitude;
        if (altitude > 0 && pad != tile.gooTile) pad->setShadow("shadow_square_tile");
        else pad->removeShadow();
        return;
    }
}

}  // namespace

TileGrid::TileGrid(Level& level, int width, int height) : gridWidth(width), gridHeight(height), level(level) {
    list.reserve(static_cast<std::size_t>(width) * height);
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) list.push_back({.cell = {x, y}});
    }
}

Tile& TileGrid::outside(Cell cell) {
    // All cells beyond the grid share this one tile, so the next such request overwrites what an
    // earlier reference shows.
    beyond = {.cell = cell, .wall = true, .tall = true};
    beyond.distances.fill(UNREACHED);
    return beyond;
}

bool TileGrid::takeSweep() {
    constexpr std::size_t ALLOWANCE = 1 << 20;
    // The check comes before the count, so the last sweep may run past the allowance. A grid of
    // 256 cells gets 4096 sweeps between renewals.
    if (cellsSwept >= ALLOWANCE) return false;
    cellsSwept += list.size();
    return true;
}

void TileGrid::findPath() {
    // A refused sweep leaves this false, so the flood is still due.
    pathFound = takeSweep();
    if (pathFound) floodDistances(level);
}

Tile* TileGrid::pickTile(const std::function<bool(const Tile&)>& test) {
    // With the allowance spent, 64 random tries may all miss and give null even though a matching
    // cell exists.
    if (!takeSweep()) {
        constexpr int TRIES = 64;
        for (int i = 0; i < TRIES; ++i) {
            if (Tile& tile = list[level.random.below(static_cast<int>(list.size()))]; test(tile)) return &tile;
        }
        return nullptr;
    }
    std::vector<Tile*> matching;
    for (Tile& tile : list) {
        if (test(tile)) matching.push_back(&tile);
    }
    return matching.empty() ? nullptr : matching[level.random.below(static_cast<int>(matching.size()))];
}

Tile* TileGrid::getRandomTile() {
    return pickTile(&Tile::isEmptyOrIce);
}

Tile* TileGrid::getRandomEmptyTile() {
    return pickTile(&Tile::isEmpty);
}

void TileGrid::bounceUp(Tile& tile) {
    const bool loose = tile.ice() || tile.snowflakePad || tile.gooTile || tile.iceFloor || tile.powerPad;
    // A cell already in the air ignores a second bump, so it is never listed twice.
    if (!loose || tile.bounceTimer > 0) return;
    tile.bounceTimer = 1;
    lift(tile, BOUNCE_ALTITUDES.front());
    bouncingTileList.push_back(&tile);
}

void TileGrid::updateBounces() {
    for (Tile* tile : bouncingTileList) {
        // The bump itself used entry 0, so the first update shows entry 1, at 10. The eighth shows
        // the final 0 and wraps the timer to 0, which takes the cell off the list.
        lift(*tile, BOUNCE_ALTITUDES[tile->bounceTimer]);
        tile->bounceTimer = (tile->bounceTimer + 1) % static_cast<int>(BOUNCE_ALTITUDES.size());
    }
    std::erase_if(bouncingTileList, [](const Tile* tile) { return tile->bounceTimer == 0; });
}

void TileGrid::releaseStaleClaims() {
    for (Tile& tile : list) {
        // A walker whose own cell is now another one has left this claim behind; occupants of
        // other kinds keep theirs.
        if (tile.itemInside && tile.itemInside->cell != tile.cell && tile.walker()) tile.itemInside = nullptr;
    }
}

void TileGrid::forget(const Renderable& object) {
    for (Tile& tile : list) tile.forget(object);
}

}  // namespace gelatrix
