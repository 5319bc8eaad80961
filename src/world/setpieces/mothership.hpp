#pragma once

#include "world/static_object.hpp"

namespace gelatrix {

// Ends a level in place of the result popup: it comes down over the maze and carries the game on to the next.
class Mothership final : public StaticObject {
public:
    Mothership(const Art& art, Level& level, Cell cell);

    void activate();
    void update() override;

private:
    bool ended = false;
    int timer = 0;
    double yStart = 0;
};

}  // namespace gelatrix
