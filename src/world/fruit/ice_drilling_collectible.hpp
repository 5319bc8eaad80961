#pragma once

#include "world/fruit/walking_collectible.hpp"

namespace gelatrix {

// The coffee bean: it runs from the players, drills into any ice next to it, and hides there until the block is gone.
class IceDrillingCollectible final : public WalkingCollectible {
public:
    IceDrillingCollectible(const Art& art, Level& level, Cell cell) : WalkingCollectible(art, level, cell, SPEED) {}

    void update() override;

private:
    enum class State { Running, Drilling, Trapped };

    static constexpr double SPEED = 5.5;
    static constexpr double DRILLING_SPEED = 2.4;

    void enter(State next);
    void nextStep();
    bool mayEnter(const Tile& target) const override;
    void setFrame() override;

    State state = State::Running;
};

}  // namespace gelatrix
