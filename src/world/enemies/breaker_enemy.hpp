#pragma once

#include "world/enemies/enemy.hpp"

namespace gelatrix {

// A squid that chases down the sight field, and stops to attack the ice that blocks it.
// The attack's animation times everything, through its cues.
class BreakerEnemy final : public Enemy {
public:
    enum class Attack {
        Zap,     // the whole run of blocks ahead
        Pound,   // the eight cells around it
        Hammer,  // the block ahead, at the third blow
    };

    BreakerEnemy(const Art& art, Level& level, Cell cell, Attack attack, double speed);

    void update() override;
    bool checkWalkable(Direction direction) override;
    bool lightsTelepads() const override { return false; }
    void render(const Painter& painter) const override;

private:
    void nextStep();
    bool onCue(std::string_view cue) override;
    void playAttackSound();
    void flashTileAhead();
    void breakTiles();
    void pound();
    void zap();
    void dropZaps();

    const Attack attack;
    bool breaking = false;
    int countForceRandomWalk = 0;  // frames for which a telepad has put it off the chase
    std::vector<std::shared_ptr<Clip>> zaps;
    int zapLife = 0;
};

}  // namespace gelatrix
