#pragma once

#include "world/cell.hpp"

namespace gelatrix {

// What a player is holding down: on the phone in its slot if there is one, or else on its keyboard set.
class Controls {
public:
    explicit Controls(int playerNumber) : slot(playerNumber - 1) {}

    bool holding(Direction direction) const;
    bool holdingShoot() const;
    // The first of left, right, up and down that is held.
    Direction firstHeld() const;

private:
    bool holdingKey(const std::array<int, 2>& role) const;

    int slot;
};

}  // namespace gelatrix
