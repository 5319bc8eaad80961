/*
 * Draws a whole level into one surface, with an optional overlay of the tiles marked wall or tall.
 * The level passed in is changed first: objects are revealed and the view offset is reset, and
 * nothing here puts them back.
 */
#include "map.hpp"

#include "world/enemies/alien_ship.hpp"
#include "world/fruit/collectible.hpp"
#include "world/level.hpp"

namespace gelatrix {
namespace {

void revealAll(Level& level) {
    for (AlienShip* ship : level.alienShipList) ship->altitude = AlienShip::ALTITUDE;
    for (const auto& object : level.activeArray) {
        if (!object->asFruit()) continue;
        object->visible = true;
        object->gotoAndPlay("Normal");
    }
    // A separate pass, so that every fruit is already visible when the first ice updates.
    for (const auto& object : level.activeArray) {
        if (object->asIce()) object->update();
    }
}

}  // namespace

Surface drawMap(Level& level, const MapOptions& options) {
    constexpr double LONGEST_SIDE = 4000;

    revealAll(level);
    level.viewOffset = {};  // the map is the world itself, seen from no camera
    const Point size = Cell{level.tileGrid.gridWidth, level.tileGrid.gridHeight}.corner();
    // Caps the longer side at 4000: a world 8000 wide asked for at zoom 1 is drawn at 0.5.
    const Matrix zoom = Matrix::scaling(std::min(options.zoom, LONGEST_SIDE / std::max(size.x, size.y)));
    Surface map(zoom * Rect{0, 0, size.x, size.y});
    map.paint([&](const Painter& painter) {
        const Painter world = painter.transformed(zoom);
        level.render(world);
        if (!options.walls) return;
        for (const Tile& tile : level.tileGrid.list) {
            const Painter onTile = world.translated(tile.cell.corner());
            if (tile.wall) onTile.faded(0.4).fill(Rect{0, 0, TILE_SIZE, TILE_SIZE}.grown(-1), 0xFF0000);
            if (tile.tall) onTile.fill({14, 14, 8, 8}, 0x0030FF);
        }
    });
    return map;
}

}  // namespace gelatrix
