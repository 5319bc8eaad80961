#pragma once

#include "world/fruit/walking_collectible.hpp"

namespace gelatrix {

// The carrot: it wanders nine steps, and then hides in the ground for ten seconds. It cannot dig through a pad.
class BurryingCollectible final : public WalkingCollectible {
public:
    BurryingCollectible(const Art& art, Level& level, Cell cell);

    void update() override;

private:
    bool isBuried() const { return countIsOut == 0; }
    void nextStep();
    void catchCheck() override;
    void setFrame() override;
    void watchBurrow();

    int countIsOut;  // 1 more than the steps since it came up
    int countUnder = 0;
};

}  // namespace gelatrix
