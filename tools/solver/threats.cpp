/*
 * Floods the grid from each threat to learn how many frames pass before one can start into a cell.
 * Both result maps begin at HORIZON and threats only lower their values, so the order of the
 * objects does not matter, and 90 means that nothing was found to come sooner. spread() does the
 * flooding, and markLineOfFire() adds the shots that are about to be made.
 */
#include "solver/threats.hpp"

#include "world/enemies/alien_enemy.hpp"
#include "world/enemies/alien_ship.hpp"
#include "world/enemies/boot_enemy.hpp"
#include "world/enemies/flying_enemy.hpp"
#include "world/level.hpp"

namespace gelatrix {
namespace {

constexpr float HORIZON = 90;
constexpr float THROUGH_ICE = 45;
constexpr float WIND_UP = 10;
constexpr double CHARGING_SPEED = 8;  // anything faster goes straight on
constexpr double FLYING = 20;
constexpr double ABOUT_TO_LAND = 300;

void spread(Walker& threat, TileGrid& grid, CellMap<float>& soonest) {
    // The floor of 2 lets a threat that stands still spread as well, and avoids a division by
    // zero.
    const double speed = std::max(threat.moveSpeed * threat.speedFactor, 2.0);
    const auto stepFrames = static_cast<float>(TILE_SIZE / speed);
    const Point left = threat.cell.anchor() - threat.position();
    const auto arrival = static_cast<float>(std::min(std::abs(left.x) + std::abs(left.y), double{TILE_SIZE}) / speed);
    const bool leaps = dynamic_cast<FlyingEnemy*>(&threat) != nullptr;

    // Kept apart from `soonest`, since a cell that another threat reaches earlier must not stop
    // this one's flood.
    CellMap<float> frames(grid, UNREACHED);
    Frontier frontier;
    // Times say when it starts into a cell, so its own lies in the past: with 24 frames to a step
    // and 12 of them left, its cell gets -12, stored as 0 in `soonest`, and a neighbour gets 12.
    frontier.push(frames[threat.cell] = arrival - stepFrames, threat.cell);
    while (!frontier.empty()) {
        const auto [time, cell] = frontier.pop();
        if (time > frames[cell]) continue;
        soonest[cell] = std::min(soonest[cell], std::max(time, 0.0F));
        for (const Direction way : DIRECTIONS) {
            const Tile& next = grid.getTile(cell.step(way));
            if (speed > CHARGING_SPEED && way != threat.lastDirection) continue;
            // A duck holds the cell on which it will land from the moment that it takes off.
            if (const Cell beyond = cell.step(way, 2); leaps && (next.wall || next.ice()) && grid.contains(beyond))
                soonest[beyond] = std::min(soonest[beyond], time + stepFrames);
            if (threat.altitude >= FLYING ? next.tall : next.wall) continue;
            // Ice delays what moves on the ground; anything at a height passes over it without
            // losing time.
            const float then = time + stepFrames + (next.ice() && threat.altitude == 0 ? THROUGH_ICE : 0);
            if (then < std::min(frames[next.cell], HORIZON)) frontier.push(frames[next.cell] = then, next.cell);
        }
    }
}

// Whoever is winding up to throw has shown where the shot will go.
void markLineOfFire(const Walker& shooter, TileGrid& grid, CellMap<float>& soonest) {
    const std::string_view label = shooter.currentLabel();
    if (shooter.lastDirection == Direction::None || !(label.ends_with("Shoot") || label.ends_with("Spit"))) return;
    // A wall ends the line, but ice does not.
    for (Cell cell = shooter.cell; !grid.getTile(cell).wall; cell = cell.step(shooter.lastDirection))
        soonest[cell] = std::min(soonest[cell], WIND_UP);
}

}  // namespace

bool looksDangerous(Walker& walker) {
    // Router::isOpen() asks this too: a walker that is refused here blocks its cell instead of
    // counting as a danger.
    return !walker.dead && !walker.canJumpOver() && !dynamic_cast<AlienShip*>(&walker);
}

CellMap<float> framesUntilDanger(Level& level) {
    CellMap<float> soonest(level.tileGrid, HORIZON);
    for (const auto& object : level.activeArray) {
        Walker* walker = object->asWalker();
        if (!walker || !level.tileGrid.contains(walker->cell) || !looksDangerous(*walker)) continue;
        if (dynamic_cast<AlienEnemy*>(walker)) continue;  // it goes where the keys send it, which the router foresees
        if (walker->className().starts_with("particle")) {
            if (walker->currentLabel() == "Fall" && walker->altitude < ABOUT_TO_LAND) soonest[walker->cell] = 0;
        } else {
            spread(*walker, level.tileGrid, soonest);
            markLineOfFire(*walker, level.tileGrid, soonest);
        }
    }
    return soonest;
}

CellMap<float> framesUntilDangerToShips(Level& level) {
    CellMap<float> soonest(level.tileGrid, HORIZON);
    for (const auto& object : level.activeArray) {
        Walker* walker = object->asWalker();
        // The cast of a null walker gives null, so `boot` also proves that there is a walker to
        // read below.
        const bool boot = dynamic_cast<BootEnemy*>(walker);
        if (boot || (walker && walker->currentLabel().ends_with("WithBalloon")))
            spread(*walker, level.tileGrid, soonest);
        if (!boot || walker->altitude == 0) continue;
        for (const Tile& tile : level.tileGrid.list) {
            // The larger of the two distances, so the blast covers three by three cells, diagonals
            // included.
            const int away = std::max(std::abs(tile.cell.x - walker->cell.x), std::abs(tile.cell.y - walker->cell.y));
            if (away <= 1) soonest[tile.cell] = 0;  // the blast of its stomp
        }
    }
    return soonest;
}

}  // namespace gelatrix
