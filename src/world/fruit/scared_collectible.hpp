#pragma once

#include "world/fruit/walking_collectible.hpp"

namespace gelatrix {

// Runs from the players, and wanders when it is cornered: the kiwi, the avocado and the pear,
// and the dragon fruit, which flies so high that only a ship can catch it.
class ScaredCollectible final : public WalkingCollectible {
public:
    static constexpr double FLYING = 70;

    ScaredCollectible(const Art& art, Level& level, Cell cell, double speed, double height = 0);

    void update() override;

private:
    bool mayEnter(const Tile& target) const override;
    void stepped() override { nextStep(); }
    void nextStep();
};

}  // namespace gelatrix
