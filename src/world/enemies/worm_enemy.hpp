#pragma once

#include "world/enemies/enemy.hpp"

namespace gelatrix {

// The worm. It crawls a few cells, dives, races along under the ice, and bursts out beneath a player.
class WormEnemy final : public Enemy {
public:
    WormEnemy(const Art& art, Level& level, Cell cell);

    // Under the floor: from the moment the last of it goes into the hole that it dives in until it bursts out.
    bool isUnderground() const { return below; }

    void update() override;
    bool checkWalkable(Direction direction) override;
    // Walked into, it kills as any enemy does from the moment it bursts out until it has gone under again: as long as
    // it is seen.
    bool killsOnEntry(const Player& player) const override { return !isUnderground() && Enemy::killsOnEntry(player); }

private:
    enum class State { Crawling, Diving, Underground, Surfacing };

    bool isTravelling() const { return state == State::Crawling || (state == State::Underground && delayTimer == 0); }
    bool isBelowPlayer(const Player& player) const;
    Player* playerAbove() const;
    bool canSurfaceIn(const Tile& tile) const;
    bool freeAtTile(const Tile& tile) const override;

    void crawlOn();
    void tunnelOn();
    void dive();
    void goUnder();
    void lurk();
    void burstOut(Player* victim);
    void surface();
    void frameControl() override;

    State state = State::Crawling;
    int diveCounter = 0;  // step decisions on the surface
    int bumpTimer = 0;    // frames underground
    int delayTimer = 0;   // above 0 while it holds still before it bursts out
    Player* eatenPlayer = nullptr;
    bool ateIce = false;
};

}  // namespace gelatrix
