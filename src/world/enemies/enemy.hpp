#pragma once

#include "world/random_walk.hpp"
#include "world/tile.hpp"
#include "world/walker.hpp"

namespace gelatrix {

// A walker that kills a player by stepping into its cell, or by being walked into.
// It claims its start cell. Each kind chooses its steps from the chase and the random walk that it finds here.
class Enemy : public Walker {
public:
    Enemy(const Art& art, Level& level, Cell cell);

    bool checkWalkable(Direction direction) override;
    void walk(Direction direction) override;
    bool letsIn(const Player& player) const override;
    bool killsOnEntry(const Player& player) const override;
    // What a player that walks into it meets, it does to a player whose cell it steps into, unless it is underground.
    bool stepKills(const Player& player) const override { return altitude >= 0 && killsOnEntry(player); }

protected:
    bool shunsTelepads = false;  // it never chooses a step onto one

    float distance(Field field) const { return getTileUnderneath().distance(field); }
    bool isOnPlayer(Field field) const { return distance(field) <= 1; }

    // The first walkable way, of left, right, up and down, that is nearer to a player on a field.
    std::optional<Direction> findDirection(Field field);
    // The last side, of left, right, up and down, on which there is ice, whether or not it is in the way.
    std::optional<Direction> findBlockToBreak() const;

    // A step down a field or, if there is none, one of the random walk. Nothing on a player's own cell.
    void chase(Field field);
    // Steps that way. Without a way it turns to a block beside it and returns true or, if there is none, wanders.
    bool stepOrFaceIce(std::optional<Direction> way);
    // One decision of the random walk, and the step if it can be taken.
    void wander();
    // Whether the random walk counts a way as open: only one that its own step takes, and of those none onto a cell
    // that the kind's free test shuns, such as one with a fruit in view.
    bool isOpenToWander(Direction way);
    // What the random walk shuns over and above what its step refuses.
    virtual bool freeAtTile(const Tile& tile) const;

    // A power pad hurries one step only.
    void stepped() override { speedFactor = 1; }

private:
    RandomWalk randomWalk;
};

}  // namespace gelatrix
