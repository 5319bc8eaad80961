#pragma once

#include "world/walker.hpp"

namespace gelatrix {

// A blob from a volcano or a snow machine. It rises out of sight, waits, and falls on a random cell, which a warning
// sign marks. Lava melts ice and players; snow leaves a block of ice.
class Particle final : public Walker {
public:
    enum class Matter { Lava, Snow };

    // Set at each eruption, so that only the first of its blobs whistles as it falls.
    static inline bool first = false;

    Particle(const Art& art, Level& level, Cell cell, Matter matter);

    void update() override;
    int drawingRow() const override { return cell.y + 1; }
    // Out of the crater, before it falls on its cell.
    bool isRising() const { return currentLabel() == "Shoot"; }
    // On its cell, or on the block in it, bursting.
    bool hasLanded() const { return currentLabel() == "Hit"; }

private:
    void startFall();
    void fall();
    void hit(double height);
    void land(Tile& tile);

    const Matter matter;
    int countOut = 0;  // frames since it rose out of sight
    Renderable* warning = nullptr;
};

}  // namespace gelatrix
