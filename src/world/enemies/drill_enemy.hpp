#pragma once

#include "world/enemies/enemy.hpp"

namespace gelatrix {

// A narwhal. It bores through the ice in its way, and charges along any straight line on which it sees a player.
class DrillEnemy final : public Enemy {
public:
    DrillEnemy(const Art& art, Level& level, Cell cell);

    void update() override;

private:
    enum class State { Walking, Breaking, WindingUp, Charging, Recovering };

    void enter(State next);
    void nextStep();
    void bore();
    void recover();
    void stepped() override;
    void lookForPlayer();
    bool seesPlayer(Direction direction) const;
    void chargeOn();

    State state = State::Walking;
    bool getStuck = true;  // the last charge ended against something harder than an enemy
};

}  // namespace gelatrix
