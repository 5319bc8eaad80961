#pragma once

#include "world/enemies/enemy.hpp"

namespace gelatrix {

// An enemy that only walks: ice stops it.
class SimpleEnemy final : public Enemy {
public:
    enum class Manner { WallFollower, Chaser, Wanderer };

    SimpleEnemy(const Art& art, Level& level, Cell cell, Manner manner, double speed);

    void update() override;
    bool checkWalkable(Direction direction) override;

private:
    void stepped() override;
    void nextStep();
    void followWall();

    const Manner manner;
};

}  // namespace gelatrix
