#pragma once

#include "world/enemies/enemy.hpp"
#include "world/enemies/patrol.hpp"

namespace gelatrix {

// Walks its path without a pause. Its balloon blows up the first alien ship that it meets, and the kid stops to cry.
class BalloonKid final : public Enemy {
public:
    // Type 2 has no balloon.
    BalloonKid(const Art& art, Level& level, Cell cell, int type);

    void update() override;
    void walk(Direction direction) override;
    void onShipOverhead(AlienShip& ship) override;

private:
    bool isSad() const { return frameAction == "Sad"; }
    void getSad();
    void followPath();
    void frameControl() override;

    Patrol patrol{*this};
    bool balloon;
    bool blocked = false;  // both ways, in a row
};

}  // namespace gelatrix
