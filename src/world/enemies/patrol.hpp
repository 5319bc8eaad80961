#pragma once

#include "world/walker.hpp"

namespace gelatrix {

// A walker's progress along its `pathPoints`: round and round if the path ends where it starts, else back and forth.
// The path is made of straight runs. Without a path, nothing here does anything.
class Patrol {
public:
    explicit Patrol(Walker& walker) : walker(walker) {}

    // If the walker is on the point that it was making for, aims at the next one and returns true.
    bool pathTargetControl();
    // Steps towards the target or, if that way is shut, turns back. A walker that a telepad has put on a point of its
    // path carries on from there. Returns the way that it tried first; none if the target is off its row and column.
    Direction nextStep(bool teleported = false);

private:
    int lastIndex() const { return static_cast<int>(walker.pathPoints.size()) - 1; }
    void aimBeyond(int index);
    void changeDirection();

    Walker& walker;
    int currentPathPoint = 0;
    bool pathOutBound = true;  // the index is growing
};

}  // namespace gelatrix
