#pragma once

#include "world/enemies/enemy.hpp"

namespace gelatrix {

// The duck. It chases on foot and, where that is the shorter way, flutters over one block, wall or dozing cactus.
class FlyingEnemy final : public Enemy {
public:
    struct Feather {
        std::shared_ptr<Clip> clip;  // placed in the world, not on the duck
        int life;
    };

    using Enemy::Enemy;

    std::vector<Feather> feathers;

    void update() override;
    void render(const Painter& painter) const override;
    // From the moment it climbs until it has come down.
    bool isFlying() const { return movePose != Pose::Walk && movePose != Pose::Land; }

private:
    enum class Pose { Walk, Climb, Fly, Fall, Land };

    void walkOn();
    std::optional<Direction> findStepTo(float value);

    void considerJump();
    Direction findJumpDirection() const;
    void flyOn();
    void rise(int pixels);
    void land();

    bool mayBeShoved() const override { return !isFlying(); }
    void dropFeather();
    void updateFeathers();
    void frameControl() override;

    Pose movePose = Pose::Walk;
    float jumpPathNum = 0;  // of its cell, on its last frame on foot
    int flyTime = 0;
    int flyHeight = 0;  // taken off y, not added to the altitude, so that the duck still holds a cell and kills
    int flyAlong = 0;
    int hesitateTime = 0;
    Tile* landTile = nullptr;
};

}  // namespace gelatrix
