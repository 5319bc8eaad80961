#pragma once

#include "world/enemies/patrol.hpp"

namespace gelatrix {

// Sleeps on each point of its path, where it is only a block. Between them it kills players, smashes ice and shoves
// enemies aside. It is no Enemy: players cannot enter its cell while it rests, and other cacti do not shove it.
class CactusEnemy final : public Walker {
public:
    // Type 2 walks half a stride out of step with type 1.
    CactusEnemy(const Art& art, Level& level, Cell cell, int type);

    bool isHarmful() const { return frameAction == "Walk"; }

    void update() override;
    bool checkWalkable(Direction direction) override;
    void walk(Direction direction) override;
    bool letsIn(const Player&) const override { return isHarmful(); }
    bool killsOnEntry(const Player&) const override { return true; }
    bool blocksWalkingField() const override { return true; }
    bool canJumpOver() const override;

private:
    enum class State { Asleep, WakingUp, Walking, Settling };

    void stepped() override { speedFactor = 1; }
    void frameControl() override;
    void followPath();
    void advanceState();

    const int type;
    Patrol patrol{*this};
    State state = State::Asleep;
    int sleepTimer = 1;
    int walkTimer = 0;
};

}  // namespace gelatrix
