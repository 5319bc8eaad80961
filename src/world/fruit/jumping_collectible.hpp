#pragma once

#include "world/fruit/walking_collectible.hpp"

namespace gelatrix {

// The pineapple: it wanders, and flies over a wall, a block or a dozing cactus in its way.
class JumpingCollectible final : public WalkingCollectible {
public:
    JumpingCollectible(const Art& art, Level& level, Cell cell);

    void update() override;
    int drawingRow() const override { return Cell::containing({x, y + flyHeight}).y; }

private:
    bool escapes(const Player& player) const override;
    void stepped() override;
    void nextStep();
    bool canJump();
    void takeOff();
    void setFrame() override;
    bool onCue(std::string_view cue) override;

    int flyHeight = 0;      // sorts it into a row; the art does the lifting
    bool jumpOwed = false;  // it chose a jump before it had appeared
    bool flying = false;
    bool flyingAlong = false;
    bool tooHigh = false;
};

}  // namespace gelatrix
