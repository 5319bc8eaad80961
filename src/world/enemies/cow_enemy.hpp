#pragma once

#include "world/enemies/enemy.hpp"

namespace gelatrix {

// Hops down the break field one cell at a time, and butts any ice in its way.
class CowEnemy final : public Enemy {
public:
    CowEnemy(const Art& art, Level& level, Cell cell);

    void update() override;

private:
    enum class State { Pausing, Hopping, Butting };

    void hopAgain();
    void hop();
    void butt();
    void pause(int frames);
    void nextStep();
    void frameControl() override;

    State state = State::Pausing;
    int pauseTimer;  // frames until its next decision
};

}  // namespace gelatrix
