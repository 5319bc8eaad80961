#pragma once

#include "world/enemies/enemy.hpp"

namespace gelatrix {

// The fly. It chases over ice and low walls and swallows a player from above, but must often come down to rest.
class FlyEnemy final : public Enemy {
public:
    FlyEnemy(const Art& art, Level& level, Cell cell);

    void update() override;
    bool checkWalkable(Direction direction) override;
    void walk(Direction direction) override;
    bool lightsTelepads() const override { return false; }
    void onPowerPad() override;

private:
    enum class State { Flying, Eating, Falling, Tired, TakingOff };

    void catchPlayerBelow();
    void startEating(Player& player);
    void eat();
    void fall();
    void rest();
    void takeOff();

    State state = State::Flying;
    int countFly;  // step decisions since its last rest
    int countRest = 0;
    Player* playerEaten = nullptr;
};

}  // namespace gelatrix
