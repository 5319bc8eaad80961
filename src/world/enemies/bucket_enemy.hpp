#pragma once

#include "world/enemies/enemy.hpp"

namespace gelatrix {

// A pail of snow that stops to throw a snowball when it sees a player in the corridor ahead.
class BucketEnemy final : public Enemy {
public:
    // A wanderer keeps off invisible tiles, so that a level can pen it in.
    enum class Manner { Chaser, Wanderer };

    BucketEnemy(const Art& art, Level& level, Cell cell, Manner manner);
    bool wanders() const { return manner == Manner::Wanderer; }

    void update() override;
    bool checkWalkable(Direction direction) override;

private:
    void stepped() override { useTelepad(); }
    void frameControl() override;
    void rest();
    void updateThrow();
    void shoot();

    const Manner manner;
    int countShoot = 0;  // rests since the last throw: one a cell, and one a frame while it stands
    bool shooting = false;
};

}  // namespace gelatrix
