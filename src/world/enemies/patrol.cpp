/*
 * Keeps the index of the path point that a walker is heading for. Reaching that point moves the
 * index on, and a blocked way turns it round, so the walker retraces the path in the other
 * direction.
 */
#include "world/enemies/patrol.hpp"

#include <algorithm>

#include "world/enemies/corridor.hpp"

namespace gelatrix {

bool Patrol::pathTargetControl() {
    if (walker.pathPoints.empty() || walker.cell != walker.pathPoints[currentPathPoint]) return false;
    aimBeyond(currentPathPoint);
    return true;
}

Direction Patrol::nextStep(bool teleported) {
    const auto& points = walker.pathPoints;
    if (points.empty()) return Direction::None;
    if (teleported) {
        if (const auto here = std::ranges::find(points, walker.cell); here != points.end())
            aimBeyond(static_cast<int>(here - points.begin()));
    }

    const Direction way = straightWay(walker.cell, points[currentPathPoint]);
    if (way == Direction::None) return way;
    if (walker.checkWalkable(way)) {
        walker.walk(way);
    } else {
        changeDirection();
        if (walker.checkWalkable(reverseOf(way))) walker.walk(reverseOf(way));
    }
    return way;
}

void Patrol::aimBeyond(int index) {
    index += pathOutBound ? 1 : -1;
    if (index < 0 || index > lastIndex()) {
        // A closed path lists its first cell twice, so wrapping skips the copy: with points 0 to
        // 4, the target after 4 is 1. An open path of points 0 to 3 flips at 3 and aims at 2.
        const bool closed = walker.pathPoints.front() == walker.pathPoints.back();
        if (!closed) pathOutBound = !pathOutBound;
        index = pathOutBound ? 1 : lastIndex() - 1;
    }
    currentPathPoint = std::clamp(index, 0, lastIndex());  // a path may be a single point
}

void Patrol::changeDirection() {
    pathOutBound = !pathOutBound;
    currentPathPoint = std::clamp(currentPathPoint + (pathOutBound ? 1 : -1), 0, lastIndex());
}

}  // namespace gelatrix
