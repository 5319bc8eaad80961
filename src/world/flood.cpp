/*
 * Fills the distance fields that lead towards the players: floodDistances resets the grid, seeds
 * the players' cells, spreads, then seeds one telepad exit and spreads again. The steps share one
 * queue of tiles, and a tile goes back into it whenever one of its distances drops, so the
 * distances are settled only once the queue has run dry.
 */
#include "world/flood.hpp"

#include "world/floors/telepad.hpp"
#include "world/level.hpp"
#include "world/player/player.hpp"

namespace gelatrix {
namespace {

using enum Field;

float& distanceOf(Tile& tile, Field field) {
    return tile.distances[static_cast<int>(field)];
}

class Flood {
public:
    explicit Flood(TileGrid& grid) : grid(grid) {
        // Only a starting capacity: a tile can be queued more than once.
        queue.reserve(2 * grid.list.size());
        for (Tile& tile : grid.list) {
            tile.distances.fill(UNREACHED);
            tile.checked = false;
        }
    }

    void seed(const Player& player) {
        Tile& tile = player.getTileUnderneath();
        tile.checked = true;
        // A player in a ship seeds nothing but Fly, and a dead one on foot seeds no field at all.
        const bool onFoot = !player.dead && !player.alienShip;
        if (onFoot) {
            for (const Field field : {Path, Jump, See, Break}) distanceOf(tile, field) = 1;
            if (!tile.metalTile && !tile.telepad) distanceOf(tile, Underground) = 1;
        }
        if ((onFoot || player.alienShip) && !tile.tall) distanceOf(tile, Fly) = 1;
        queue.push_back(&tile);
    }

    // Chasers find the way through one pair of telepads: the one whose pad is nearest to a player.
    void seedThroughTelepads(const std::vector<Telepad*>& pads) {
        // Reads the Path distances that the first spread has settled. If the nearest neighbour of
        // a pad is at 4, the partner of that pad gets 5 and the next spread offers 6 around it.
        // With no neighbour below 1000, no exit is seeded.
        float nearest = 1000;
        Tile* exit = nullptr;
        for (const Telepad* pad : pads) {
            for (const Direction side : DIRECTIONS) {
                if (const float distance = pad->getRelativeTile(side).distance(Path); distance < nearest) {
                    nearest = distance;
                    exit = &pad->otherTile();
                }
            }
        }
        if (!exit) return;
        distanceOf(*exit, Path) = nearest + 1;
        queue.push_back(exit);
    }

    void spread() {
        // NOLINTNEXTLINE(modernize-loop-convert): the queue grows as it is walked
        for (std::size_t next = 0; next < queue.size(); ++next) {
            // Refers to the tile and not to the queue's slot, so it stays valid when the queue
            // grows and moves its storage.
            const Tile& from = *queue[next];
            for (const Direction way : DIRECTIONS) {
                if (const Cell to = from.cell.step(way); grid.contains(to)) offerStep(from, grid.getTile(to));
            }
            if (from.distance(Jump) == UNREACHED) continue;
            for (const Direction way : DIRECTIONS) {
                if (const Cell to = from.cell.step(way, 2); grid.contains(to)) offerJump(from, grid.getTile(to));
            }
        }
        queue.clear();
    }

private:
    static bool isFloor(const Tile& tile) { return !tile.wall && !tile.telepad; }
    static bool isPassable(const Tile& tile) {
        const Walker* walker = tile.walker();
        return !tile.itemInside || (walker && !walker->blocksWalkingField());
    }

    static bool lower(Tile& tile, Field field, float distance) {
        // An equal distance is no gain, so the tile is not queued again for it.
        if (tile.distance(field) <= distance) return false;
        distanceOf(tile, field) = distance;
        return true;
    }

    void offerStep(const Tile& from, Tile& to) {
        const auto offer = [&](Field field, float cost = 1) { return lower(to, field, from.distance(field) + cost); };
        // Fly asks only that the cell is not tall, so it also crosses walls and telepads, where
        // the other fields stop.
        bool lowered = !to.tall && offer(Fly);
        if (isFloor(to)) {
            if (isPassable(to)) {
                if (offer(Path)) {
                    // Set directly, not through `lower`: a See distance that came in shorter
                    // through occupied cells is raised to the Path distance here.
                    distanceOf(to, See) = to.distance(Path);
                    lowered = true;
                }
                lowered |= offer(Jump);
            }
            // From here on, occupied cells count too. `|=` makes each offer run even after an
            // earlier one has succeeded, which `||` would not.
            lowered |= offer(See, to.ice() ? 2 : 1);
            lowered |= offer(Break);
            lowered |= !to.metalTile && offer(Underground);
        }
        if (lowered) reach(to);
    }

    void offerJump(const Tile& from, Tile& to) {
        // From 1, a leap offers 11, so a walk round that arrives at 5 wins. Only the landing cell
        // is tested, not the one leapt over.
        const float distance = from.distance(Jump) + JUMP_COST;
        if (distance < to.distance(Jump) && isFloor(to) && isPassable(to) && lower(to, Jump, distance)) reach(to);
    }

    void reach(Tile& tile) {
        tile.checked = true;
        queue.push_back(&tile);
    }

    TileGrid& grid;
    std::vector<Tile*> queue;
};

}  // namespace

void floodDistances(Level& level) {
    Flood flood(level.tileGrid);
    for (const auto& player : level.players) flood.seed(*player);
    flood.spread();
    flood.seedThroughTelepads(level.telepadList);
    flood.spread();
}

}  // namespace gelatrix
