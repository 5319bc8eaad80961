#pragma once

#include "world/fruit/collectible.hpp"
#include "world/random_walk.hpp"
#include "world/tile.hpp"

namespace gelatrix {

// A fruit that moves from cell to cell, and is caught by coming within a cell's width of it.
// A step that it chooses while hidden is made once it has appeared.
class WalkingCollectible : public Collectible {
public:
    WalkingCollectible(const Art& art, Level& level, Cell cell, double speed, double height = 0)
        : Collectible(art, level, cell, height), moveSpeed(speed) {}

    bool isMoving() const { return moveDirection != Direction::None; }
    // How far it moves in a frame.
    double pace() const { return moveSpeed * speedFactor; }
    void onPowerPad() override { speedFactor = 2; }
    void update() override;

protected:
    bool isAtRest() const { return !isMoving() && !collected; }

    void catchCheck() override;
    virtual bool escapes(const Player&) const { return false; }

    // Whether its step may enter the cell. Trying the cell for a step asks the same, and a kind may act on the cell
    // as it tries it.
    virtual bool mayEnter(const Tile& tile) const { return tile.isEmpty() && !tile.hasVisibleFruit(); }
    virtual bool canEnter(const Tile& tile) { return mayEnter(tile); }
    bool canWalk(Direction direction, int distance = 1) { return canEnter(getRelativeTile(direction, distance)); }
    void walk(Direction direction, int distance = 1);
    void moveClaimTo(Cell destination);
    virtual void stepped() {}

    // One decision of the random walk, and the step if it can be taken. It counts as open only a way that its step
    // may take, and of those none onto a cell that its free test shuns.
    void wander();
    virtual bool freeAtTile(const Tile& tile) const { return tile.isEmpty() && !tile.collectibleInside; }
    // The walkable way, without fruit, that leads furthest from the players, if any leads further than here.
    std::optional<Direction> findEscape(Field field);

    double moveSpeed;
    Direction moveDirection = Direction::None;
    Direction lastDirection = Direction::None;  // the facing of the random walk

private:
    int speedFactor = 1;
    RandomWalk randomWalk{RandomWalk::Choice::LeftOnLowDraw};
};

}  // namespace gelatrix
