#pragma once

#include "world/enemies/lawman.hpp"

namespace gelatrix {

// Strides down the break field and spins through the ice in its way. Now and then it jumps and lands flat on the
// floor, where its print becomes a deputy. The red one is faster, and goes through a line of blocks in one spin.
class SheriffEnemy final : public Lawman {
public:
    using Lawman::Lawman;

    void update() override;
    bool checkWalkable(Direction direction) override;
    void walk(Direction direction) override;

private:
    bool isSpinning() const { return spinTimer > 0; }

    void advance();
    void spin();
    void nextStep();
    void spinInto(IceTile& block, bool sameWay);
    bool mayJump() const;
    void jump();
    void updateJump();
    void leaveDeputy();
    void frameControl() override;

    Direction newDirection = Direction::None;  // chosen at the last decision
    int spinTimer = 0;
    int walkCounter = 0;  // decisions since the last jump
    bool jumping = false;
    std::optional<Cell> nextDeputyPosition;
    int numberOfDeputies = 0;
};

}  // namespace gelatrix
