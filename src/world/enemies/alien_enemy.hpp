#pragma once

#include "world/player/player.hpp"

namespace gelatrix {

// Copies the nearest player: a clone of it makes the same moves from the alien's place, and squashes whom it touches.
// The alien shows itself only while the clone stands still.
class AlienEnemy final : public Walker {
public:
    AlienEnemy(const Art& art, Level& level, Cell cell);

    void beHappy() { happyTimer = std::max(happyTimer, 1); }
    // The player that it copies, which is in no list of the level; none before it first copies one.
    Player* disguise() const { return clone.get(); }
    // Whether it stands on foot in that cell, as its disguise or, before it has one, as itself.
    bool standsIn(Cell where) const;
    void update() override;

private:
    static constexpr int BACK_TO_ALIEN_DELAY = 20;
    static constexpr int CHECK_CLOSEST_PLAYER_FREQUENCY = 60;

    bool showsClone() const { return currentLabel() == "Clone"; }
    void updateHappiness();
    void copyNearestPlayer();
    void chooseLook();
    void frameControl() override;

    std::shared_ptr<Player> clone;
    Player* copied = nullptr;
    int endCloneTimer = BACK_TO_ALIEN_DELAY;  // frames of stillness
    int checkClosestTimer = CHECK_CLOSEST_PLAYER_FREQUENCY;
    Point last;
    int happyTimer = 0;
};

}  // namespace gelatrix
