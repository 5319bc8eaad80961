/*
 * Picks the next direction for things that wander at random and for things that follow walls. The
 * caller's test says which cells are free, and a wanderer's flags and timer carry over from one
 * decision to the next.
 */
#include "world/random_walk.hpp"

namespace gelatrix {

Direction RandomWalk::decide(Direction facing, Random& random, const std::function<bool(Direction)>& isFree) {
    const Direction ahead = facing == Direction::None ? Direction::Left : facing;
    const Direction left = leftOf(ahead);
    const Direction right = rightOf(ahead);
    const bool leftFree = isFree(left);
    const bool rightFree = isFree(right);
    const auto takeChance = [&] { return random.next() >= 0.5; };
    facing = ahead;

    if (!leftFree) leftTileHit = true;
    else if (!rightFree) rightTileHit = true;

    // A side counts as an opening only after it was found blocked earlier. Taken or not, the
    // opening clears both flags, so it gets one draw.
    const bool leftOpens = leftTileHit && leftFree;
    if (leftOpens || (rightTileHit && rightFree)) {
        if (takeChance()) facing = leftOpens ? left : right;
        leftTileHit = rightTileHit = false;
    }

    if (!isFree(ahead)) {
        const auto leftAtRandom = [&] {
            return blockedChoice == Choice::LeftOnHighDraw ? takeChance() : random.below(2) == 0;
        };
        if (leftFree && rightFree) facing = leftAtRandom() ? left : right;
        else facing = leftFree ? left : rightFree ? right : reverseOf(ahead);
    }

    // The timer starts at 0, so the first decision tries a turn. A timer of 5 lets five decisions
    // pass and tries on the sixth.
    if (randomTurnTimer-- <= 0) {
        const bool toLeft = random.below(2) == 0;
        if (toLeft ? leftFree : rightFree) facing = toLeft ? left : right;
        randomTurnTimer = 5 + random.below(10);
    }
    return facing;
}

Direction firstOpenClockwise(Direction facing, const std::function<bool(Direction)>& isOpen) {
    for (int tries = 0; tries < 4; ++tries, facing = rightOf(facing)) {
        if (isOpen(facing)) return facing;
    }
    return Direction::None;
}

}  // namespace gelatrix
