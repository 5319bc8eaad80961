#pragma once

#include "world/enemies/enemy.hpp"
#include "world/player/ice_ray.hpp"

namespace gelatrix {

// A boar with a cold. It chases the players, and every so often stops to fire an ice ray of its own:
// a sneeze that lays ice if the way ahead is open, and otherwise a slap that breaks it.
class SneezingEnemy final : public Enemy {
public:
    SneezingEnemy(const Art& art, Level& level, Cell cell);

    void update() override;

private:
    bool isWalking() const { return frameAction == "Walk"; }
    void stepped() override { useTelepad(); }
    void rest();
    void updateAttack();
    void shoot() { iceRayArray.fire(level, cell, lastDirection); }

    int countSneeze;  // rests since the last ray: one a cell, and one a frame while it stands
    IceRays iceRayArray;
};

}  // namespace gelatrix
