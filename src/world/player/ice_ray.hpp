#pragma once

#include <memory>
#include <vector>

#include "world/cell.hpp"

namespace gelatrix {

class Level;
struct Tile;

// An unseen cursor that moves a cell every third frame. If its first cell is free it lays a line of ice;
// otherwise it breaks the run of ice that begins there.
class IceRay : public std::enable_shared_from_this<IceRay> {
public:
    IceRay(Level& level, Cell start, Direction direction) : level(level), cell(start), direction(direction) {}

    bool dead = false;

    void update();
    // Takes its next step without waiting.
    void hurry() { shootTileFrequency = 0; }

private:
    static constexpr int FRAMES_BETWEEN_STEPS = 2;

    bool step();
    void lay(const Tile& tile);

    Level& level;
    Cell cell;
    Direction direction;
    int range = 0;
    int shootTileTimer = 0;
    int shootTileFrequency = FRAMES_BETWEEN_STEPS;
    bool adding = false;
};

// The rays of one shooter, in firing order. They move only while it updates them.
class IceRays {
public:
    void fire(Level& level, Cell start, Direction direction) {
        rays.push_back(std::make_shared<IceRay>(level, start, direction));
    }
    void update() {
        for (const auto& ray : rays) ray->update();
        std::erase_if(rays, [](const auto& ray) { return ray->dead; });
    }

private:
    std::vector<std::shared_ptr<IceRay>> rays;
};

}  // namespace gelatrix
