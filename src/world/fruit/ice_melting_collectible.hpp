#pragma once

#include "world/fruit/walking_collectible.hpp"

namespace gelatrix {

// The chilli: it wanders as if there were no ice, and slowly melts its way through any that it meets.
class IceMeltingCollectible final : public WalkingCollectible {
public:
    IceMeltingCollectible(const Art& art, Level& level, Cell cell) : WalkingCollectible(art, level, cell, SPEED) {}

    bool meltsIce() const override { return true; }
    void update() override;

private:
    static constexpr double SPEED = 3;
    static constexpr double MELTING_SPEED = 1.2;

    bool freeAtTile(const Tile& tile) const override;
    bool mayEnter(const Tile& target) const override;
    bool canEnter(const Tile& target) override;
    void stepped() override { nextStep(); }
    void nextStep();
    void setFrame() override;
};

}  // namespace gelatrix
