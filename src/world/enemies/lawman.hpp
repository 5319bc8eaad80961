#pragma once

#include "world/enemies/enemy.hpp"

namespace gelatrix {

// What sheriffs and deputies share: a swagger of two strides, with a halt after each.
class Lawman : public Enemy {
public:
    enum class Type { Plain, Red };

    Lawman(const Art& art, Level& level, Cell cell, Type type) : Enemy(art, level, cell), type(type) {
        shunsTelepads = true;
    }

protected:
    bool isRed() const { return type == Type::Red; }

    // The speed at this frame of the walk animation.
    double gait() const {
        const int shown = animation().currentFrame();
        if (!FIRST_STRIDE.contains(shown) && !SECOND_STRIDE.contains(shown)) return 0;
        return isRed() ? RED_SPEED : BASE_SPEED;
    }

    const Type type;

private:
    static constexpr FrameRange FIRST_STRIDE{4, 9};
    static constexpr FrameRange SECOND_STRIDE{15, 21};
    static constexpr double BASE_SPEED = 2;
    static constexpr double RED_SPEED = 3;
};

}  // namespace gelatrix
