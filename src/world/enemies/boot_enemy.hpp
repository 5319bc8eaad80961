#pragma once

#include "world/enemies/enemy.hpp"

namespace gelatrix {

// Hops after the players a cell at a time. With one in line and in range it leaps, spins towards that player over
// whatever is in the way, hovers and stomps: on players, on ice and on alien ships.
class BootEnemy final : public Enemy {
public:
    using Enemy::Enemy;

    void update() override;
    bool checkWalkable(Direction direction) override;
    bool isStomping() const { return phase == Phase::Stomp; }

private:
    enum class Phase { Hop, Jump, Spin, Hover, Stomp };
    struct Attack;

    void begin(Phase next);
    static const Attack& attackOn(const Player& player);

    // These two return false when they have begun or given up an attack, which ends the boot's frame.
    bool updateHop();
    bool updateJump();
    void updateSpin();
    void updateHover();
    void updateStomp();

    Player* checkPlayerProximity() const;
    bool hasPassedTarget() const;
    bool isOverPrey() const;
    void blowUpShips();
    void land();

    bool freeAtTile(const Tile& tile) const override;
    bool isLandingSiteOfAnother(const Tile& tile, bool anyInTheAir) const;
    void frameControl() override;

    Phase phase = Phase::Hop;
    int timer = 1;  // 1 as a phase begins
    Player* targetPlayer = nullptr;
    Direction saveSpinDirection = Direction::None;
    bool toStomp = false;     // the spin ends at the next cell's centre
    bool turnedBack = false;  // the spin has turned back once from a cell that it could not come down on
};

}  // namespace gelatrix
