#pragma once

#include "solver/cell_map.hpp"

namespace gelatrix {

// Finds a player's way through the maze as it stands: through ice, over fires, along ice floors,
// through telepads, out of cannons and, in a ship, over walls.
class Router {
public:
    // What must be done before the first step.
    enum class Chore { None, BreakIce, LayIce };

    struct Route {
        Direction way = Direction::None;
        Chore chore = Chore::None;
        Cell goal;
    };

    // It keeps `margin` frames ahead of `danger`; with a margin below 0 it ignores danger.
    Router(const Player& player, const CellMap<float>& danger, float margin);

    // Where the player will next be able to choose a direction.
    Cell origin() const { return origin_; }

    // The way to the goal for which the trip and the goal's own price, both in frames, come to the least.
    std::optional<Route> towards(const CellMap<float>& prices) const;
    // The way to the safest place that can be reached safely.
    Route escape() const;

private:
    // All that one press of a direction leads to.
    struct Leg {
        std::vector<Cell> cells;
        float framesPerCell = 6;
        float delay = 0;
        Chore chore = Chore::None;
    };

    struct Arrival {
        float cost = UNREACHED;
        float time = 0;
        Route route;
        std::vector<Cell> clones;  // where the same keys will have taken the aliens
    };

    // Calls `visit` for each cell that is passed on a safe trip, cheapest trips first, until it returns false.
    void explore(float safetyMargin, const std::function<bool(Cell, const Arrival&)>& visit) const;
    bool trace(Cell from, Direction way, Leg& leg) const;
    bool traceOnFoot(Cell from, Direction way, Leg& leg) const;
    void carryOn(Direction way, Leg& leg) const;
    // Moves `clones` along with a step into `next`, and returns whether the step keeps clear of them.
    bool leadClones(std::vector<Cell>& clones, Direction way, Cell next) const;
    bool isOpen(const Tile& tile) const;
    bool isCannonMiddle(Cell cell) const;

    const Player& player;
    TileGrid& grid;
    const CellMap<float>& danger;
    float margin;
    Cell origin_;
};

}  // namespace gelatrix
