#pragma once

#include "world/static_object.hpp"

namespace gelatrix {

// Three cells square. It turns its mouth to a player in line with it, holds one who walks in, and fires it across the
// maze.
class Cannon final : public StaticObject {
public:
    Cannon(const Art& art, Level& level, Cell cell);

    void turn(Direction towards);
    void shoot();

    void update() override;

private:
    enum class Phase { Still, Enter, Active, Shoot };

    Tile& tileFromMiddle(Direction way, int distance) const;
    void faceAnyPlayer();
    void takeIn();
    void swallow(Player& player);
    void rebuildWalls(bool mouthOpen);
    void show(Phase next);

    StaticObject& top;
    std::weak_ptr<Player> boarding;  // in the middle cell, and not yet shut in
    std::weak_ptr<Player> playerInside;
    Direction direction = Direction::Down;
    Phase phase = Phase::Still;
};

}  // namespace gelatrix
