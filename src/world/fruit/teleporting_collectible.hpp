#pragma once

#include "world/fruit/collectible.hpp"

namespace gelatrix {

// The cherries: every ten seconds they vanish and turn up on any open cell, unless ice holds them.
class TeleportingCollectible final : public Collectible {
public:
    using Collectible::Collectible;

    void update() override;

private:
    void setFrame() override;
    void finishAppearAnimation() override;
    bool onCue(std::string_view cue) override;
    void teleport();

    int timer = 0;
};

}  // namespace gelatrix
