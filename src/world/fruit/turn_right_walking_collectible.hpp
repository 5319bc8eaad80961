#pragma once

#include "world/fruit/walking_collectible.hpp"

namespace gelatrix {

// Walks straight on, and turns clockwise when it is blocked. No item code makes one; any fruit's art will serve it.
class TurnRightWalkingCollectible final : public WalkingCollectible {
public:
    TurnRightWalkingCollectible(const Art& art, Level& level, Cell cell) : WalkingCollectible(art, level, cell, 1.5) {
        lastDirection = Direction::Up;
        nextStep();
    }

    void update() override {
        WalkingCollectible::update();
        if (isAtRest()) nextStep();
    }

private:
    void nextStep() {
        const Direction way = firstOpenClockwise(lastDirection, [this](Direction each) { return canWalk(each); });
        if (way != Direction::None) walk(lastDirection = way);
    }
};

}  // namespace gelatrix
