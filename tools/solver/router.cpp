/*
 * Searches, cheapest trip first, over presses of a direction, because one press may slide along
 * ice, pass a telepad or fly out of a cannon before the next choice. trace() turns a cell and a
 * direction into a Leg, explore() prices the legs against the danger map, and towards() and
 * escape() hand explore() a visitor that keeps the best arrival. Each arrival carries the first
 * press of its trip, which is what the caller gets back. origin_ is fixed in the constructor, so a
 * router serves for one moment of the level.
 */
#include "solver/router.hpp"

#include "solver/threats.hpp"
#include "world/enemies/alien_enemy.hpp"
#include "world/enemies/alien_ship.hpp"
#include "world/floors/campfire.hpp"
#include "world/floors/telepad.hpp"
#include "world/fruit/deadly_collectible.hpp"
#include "world/ice_tile.hpp"
#include "world/level.hpp"
#include "world/player/player.hpp"
#include "world/setpieces/cannon.hpp"

namespace gelatrix {
namespace {

constexpr float BREAK_FRAMES = 34;
constexpr float DOUSE_FRAMES = 52;
constexpr float CANNON_FRAMES = 45;  // to be shut in and to aim
constexpr float NEAR_FUTURE = 20;    // danger sooner than this is refused; later, it only costs
constexpr float DANGER_COST = 40;

// Deadly as it is, and harmless once ice has stood on it.
bool needsDousing(const Tile& tile) {
    if (tile.campfire && tile.campfire->isLit()) return true;
    const auto* cactus = tile.hasVisibleFruit() ? dynamic_cast<DeadlyCollectible*>(tile.collectibleInside) : nullptr;
    return cactus && cactus->isDeadly();
}

}  // namespace

// Keeps references to `player` and `danger`, so both must outlive it. A player on the move can
// turn only where its slide ends, so the search starts there.
Router::Router(const Player& player, const CellMap<float>& danger, float margin)
    : player(player), grid(player.level.tileGrid), danger(danger), margin(margin), origin_(player.cell) {
    if (player.alienShip) {
        origin_ = player.alienShip->cell;
    } else if (player.isMoving()) {
        Leg leg{{player.cell}};
        carryOn(player.moveDirection, leg);
        origin_ = leg.cells.back();
    }
}

bool Router::isOpen(const Tile& tile) const {
    if (tile.wall || tile.invisibleTile) return false;
    if (!tile.itemInside || tile.itemInside == &player) return true;
    // Whoever is on the move will be gone by the time it matters, or is a danger, which is another question.
    if (const Player* other = tile.realPlayer())
        return other->dead || std::abs(other->x - player.x) + std::abs(other->y - player.y) > 2 * TILE_SIZE;
    return tile.walker() && looksDangerous(*tile.walker());
}

bool Router::isCannonMiddle(Cell cell) const {
    const Tile& corner = grid.getTile(cell + Cell{-1, -1});
    return corner.wall && corner.tall && corner.occupant<Cannon>();
}

void Router::carryOn(Direction way, Leg& leg) const {
    // The bound guarantees an end, as no slide is longer than the grid has cells.
    for (std::size_t steps = 0; steps < grid.list.size(); ++steps) {
        const Tile& here = grid.getTile(leg.cells.back());
        if (here.telepad) return leg.cells.push_back(here.telepad->otherTile().cell);
        if (!here.iceFloor || !isOpen(grid.getTile(here.cell.step(way)))) return;
        leg.cells.push_back(here.cell.step(way));
    }
}

bool Router::trace(Cell from, Direction way, Leg& leg) const {
    leg.cells.clear();
    // Puts delay, speed and chore back to their defaults but keeps the vector's storage, since
    // explore() reuses one leg throughout.
    leg = {std::move(leg.cells)};
    if (player.alienShip) {
        leg.cells.push_back(from.step(way));
        return player.alienShip->canHoverOver(from.step(way));
    }
    if (!isCannonMiddle(from)) return traceOnFoot(from, way, leg);

    // From inside, the shot is the very next thing: it waits until the line is clear.
    leg.delay = player.cannon && from == origin_ ? 0 : CANNON_FRAMES;
    leg.framesPerCell = 2;
    // The flight starts two cells out, past the cannon's own rim, and goes through ice blocks
    // without a chore.
    for (Cell next = from.step(way, 2); isOpen(grid.getTile(next)) || grid.getTile(next).ice(); next = next.step(way)) {
        if (needsDousing(grid.getTile(next))) return false;
        leg.cells.push_back(next);
    }
    // explore() reads the front of the leg and its back, so an empty one must be refused.
    return !leg.cells.empty();
}

bool Router::traceOnFoot(Cell from, Direction way, Leg& leg) const {
    const Tile& next = grid.getTile(from.step(way));
    leg.cells.push_back(next.cell);
    // Must come before isOpen(), which refuses walls: the rim of a cannon is a wall that may be
    // entered.
    if (next.wall) return isCannonMiddle(from.step(way, 2));  // it will turn its mouth this way
    if (next.invisibleTile) return false;

    if (const IceTile* block = next.ice()) {
        leg.chore = Chore::BreakIce;
        leg.delay = block->isBreaking ? BREAK_FRAMES / 4 : BREAK_FRAMES;
    } else if (!isOpen(next)) {
        return false;
    } else if (needsDousing(next)) {
        leg.chore = Chore::LayIce;
        leg.delay = DOUSE_FRAMES;
    }
    carryOn(way, leg);
    // The first cell is left out because a chore deals with it; a fire further along a slide
    // cannot be doused on the way.
    return std::none_of(leg.cells.begin() + 1, leg.cells.end(),
                        [&](Cell cell) { return needsDousing(grid.getTile(cell)); });
}

bool Router::leadClones(std::vector<Cell>& clones, Direction way, Cell next) const {
    // A clone in the way is never trusted to move on: it may be a few frames behind, or copying someone else.
    if (std::ranges::find(clones, next) != clones.end()) return false;
    for (Cell& clone : clones) {
        const Tile& ahead = grid.getTile(clone.step(way));
        if (!ahead.wall && (!ahead.itemInside || ahead.walker())) clone = ahead.cell;
    }
    return true;
}

void Router::explore(float safetyMargin, const std::function<bool(Cell, const Arrival&)>& visit) const {
    const Point left = player.cell.anchor() - player.position();
    const float start =
        player.isMoving() ? static_cast<float>((std::abs(left.x) + std::abs(left.y)) / player.moveSpeed) : 2;

    CellMap<Arrival> arrivals(grid, {});
    // Cost counts from the origin but time from now, as the danger map does: a player with 3
    // frames left to its cell starts with cost 0 and time 3.
    arrivals[origin_] = {0, start};
    for (const auto& object : player.level.activeArray) {
        if (safetyMargin >= 0 && !player.alienShip && dynamic_cast<AlienEnemy*>(object.get()))
            arrivals[origin_].clones.push_back(object->cell);
    }
    Frontier frontier;
    frontier.push(0, origin_);
    Leg leg;
    while (!frontier.empty()) {
        const auto [cost, from] = frontier.pop();
        // A cell is pushed again when a cheaper way to it turns up; this skips the older entries.
        if (cost > arrivals[from].cost) continue;
        for (const Direction way : DIRECTIONS) {
            if (!trace(from, way, leg)) continue;
            Arrival arrival = arrivals[from];
            if (from == origin_) arrival.route = {way, leg.chore};

            const auto stayIn = [&](Cell cell, float frames) {
                const bool soon = arrival.time < NEAR_FUTURE;
                arrival.time += frames;
                arrival.cost += frames;
                // Time is capped at 40 frames because the maps of threats.cpp reach no further
                // than 90: with a margin of 8, a cell that nothing threatens passes however late,
                // as 90 > 48.
                if (safetyMargin < 0 || danger[cell] > std::min(arrival.time, 2 * NEAR_FUTURE) + safetyMargin)
                    return true;
                // The surcharge shrinks as the danger lies further ahead: at frame 60 it is 40 *
                // 20 / 80 = 10 frames.
                arrival.cost += DANGER_COST * NEAR_FUTURE / (NEAR_FUTURE + arrival.time);
                return !soon;
            };
            bool safe = leg.delay == 0 || stayIn(from, leg.delay);
            for (const Cell cell : leg.cells) safe = safe && stayIn(cell, leg.framesPerCell);
            if (!safe || !leadClones(arrival.clones, way, leg.cells.front())) continue;

            // Cells passed in a slide are reported at the cost of the whole leg, but only its last
            // cell can start another leg.
            for (const Cell cell : leg.cells) {
                if (!visit(cell, arrival)) return;
            }
            if (Arrival& known = arrivals[leg.cells.back()]; arrival.cost < known.cost) {
                known = arrival;
                frontier.push(arrival.cost, leg.cells.back());
            }
        }
    }
}

std::optional<Router::Route> Router::towards(const CellMap<float>& prices) const {
    constexpr float DEAREST_LEG = 150;
    std::optional<Route> best;
    float least = UNREACHED;
    explore(margin, [&](Cell cell, const Arrival& arrival) {
        if (arrival.cost + prices[cell] < least) {
            least = arrival.cost + prices[cell];
            best = {arrival.route.way, arrival.route.chore, cell};
        }
        // The queue is ordered by the cost at which a leg starts, so a long leg may be reported
        // before a cheaper trip. Hence the slack: with a best total of 60, the search goes on
        // until a visit costs 210.
        return arrival.cost < least + DEAREST_LEG;
    });
    return best;
}

Router::Route Router::escape() const {
    Route best;
    float most = danger[origin_];
    explore(0, [&](Cell cell, const Arrival& arrival) {
        // Three frames of travel weigh as much as one of respite: danger at 90 and a cost of 30
        // score 80. If nothing beats staying at the origin, the route returned has no direction.
        const float respite = danger[cell] - arrival.cost / 3;
        if (danger[cell] > arrival.time && respite > most) {
            most = respite;
            best = arrival.route;
        }
        return true;
    });
    return best;
}

}  // namespace gelatrix
