#pragma once

#include "world/fruit/collectible.hpp"

namespace gelatrix {

// The cactus fruit: for half of the time its spikes are out, and kill. Ice on it pushes them back in.
class DeadlyCollectible final : public Collectible {
public:
    DeadlyCollectible(const Art& art, Level& level, Cell cell);

    bool isDeadly() const { return state == Spikes::Out; }
    void update() override;

private:
    enum class Spikes { In, GettingOut, Out, GettingIn };

    void catchCheck() override;
    void setFrame() override;

    Spikes state = Spikes::In;
    int spikesTimer;
};

}  // namespace gelatrix
