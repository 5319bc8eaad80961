#pragma once

#include "world/fruit/walking_collectible.hpp"

namespace gelatrix {

// The blueberry: it wanders, and every nine seconds splits in two, for as long as there are no more than eight.
class SplittingCollectible final : public WalkingCollectible {
public:
    SplittingCollectible(const Art& art, Level& level, Cell cell) : WalkingCollectible(art, level, cell, 2.2) {}

    void update() override;

private:
    void setFrame() override;
    void watchSplit();

    bool toSplit = false;
    bool splitting = false;
};

}  // namespace gelatrix
