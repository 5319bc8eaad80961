#pragma once

#include "world/walker.hpp"

namespace gelatrix {

// Flies straight on from cell to cell, kills the player that it flies into, and bursts on whatever stops it.
class Projectile : public Walker {
public:
    void update() final;
    bool checkWalkable(Direction direction) final;
    void walk(Direction direction) final;

protected:
    Projectile(const Art& art, Level& level, Cell cell, Direction direction, double speed, double burstVolume);

    // Strikes a block in its way. Returns whether it flies on through it.
    virtual bool strike(IceTile& block) = 0;

private:
    bool isHitting() const { return frameAction == "Hit"; }
    void stepped() final;
    void burst();

    const double burstVolume;
};

// A bucket's throw. Ice stops it, and it is deadly to walk into.
class SnowBall final : public Projectile {
public:
    SnowBall(const Art& art, Level& level, Cell cell, Direction direction);

    bool letsIn(const Player&) const override { return true; }
    bool killsOnEntry(const Player&) const override { return true; }

private:
    bool strike(IceTile& block) override;
};

// The water that a sponge spits. It smashes through ice, and merely blocks a player who walks at it.
class Dash final : public Projectile {
public:
    Dash(const Art& art, Level& level, Cell cell, Direction direction);

private:
    bool strike(IceTile& block) override;
};

}  // namespace gelatrix
