#pragma once

#include "world/enemies/lawman.hpp"

namespace gelatrix {

// What a sheriff leaves behind. It lies harmless on the floor for a while, then gets up and wanders.
class Deputy final : public Lawman {
public:
    // It has the speed of its sheriff's type, but always the plain look.
    Deputy(const Art& art, Level& level, Cell cell, Type type);

    void update() override;
    bool deputyIsDeadly() const { return !below; }
    bool killsOnEntry(const Player& player) const override { return deputyIsDeadly() && Enemy::killsOnEntry(player); }

private:
    enum class State { OnTheFloor, GettingUp, Up };

    void getUp();
    void frameControl() override;

    State state = State::OnTheFloor;
    int framesOnTheFloor = 0;
};

}  // namespace gelatrix
