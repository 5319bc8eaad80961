#pragma once

#include <functional>

#include "platform/host/random.hpp"
#include "world/cell.hpp"

namespace gelatrix {

// The wandering of enemies and fruit: along corridors, into a side opening half the time, round a corner at
// random every 5 to 14 decisions, and back only out of a dead end.
class RandomWalk {
public:
    // How a wanderer that is blocked ahead, with both sides open, picks a side: an enemy goes left on a draw of one
    // half or more, a fruit on a draw below one half.
    enum class Choice { LeftOnHighDraw, LeftOnLowDraw };

    explicit RandomWalk(Choice blockedChoice = Choice::LeftOnHighDraw) : blockedChoice(blockedChoice) {}

    // The next facing of a wanderer, given which of its neighbouring cells count as free.
    Direction decide(Direction facing, Random& random, const std::function<bool(Direction)>& isFree);

private:
    Choice blockedChoice;
    bool leftTileHit = false;
    bool rightTileHit = false;
    int randomTurnTimer = 0;
};

// A wall follower's next facing: straight on, or else the first open way clockwise. None if it is boxed in.
Direction firstOpenClockwise(Direction facing, const std::function<bool(Direction)>& isOpen);

}  // namespace gelatrix
