#include "world/random_walk.hpp"

#include <gtest/gtest.h>

namespace gelatrix {
namespace {

// Blocked ahead with both sides open, an enemy and a fruit read the same draw the opposite way round.
TEST(RandomWalk, BlockedAheadAFruitTurnsLeftOnALowDrawAndAnEnemyOnAHighOne) {
    using enum Direction;
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
        for (const auto choice : {RandomWalk::Choice::LeftOnHighDraw, RandomWalk::Choice::LeftOnLowDraw}) {
            RandomWalk walk{choice};
            Random random{seed};
            // The first decision makes a random turn, and the next few cannot.
            walk.decide(Up, random, [](Direction) { return true; });
            const bool lowDraw = Random{random}.next() < 0.5;
            const Direction turn = walk.decide(Up, random, [](Direction way) { return way != Up; });
            const bool toLeft = lowDraw == (choice == RandomWalk::Choice::LeftOnLowDraw);
            EXPECT_EQ(turn, toLeft ? Left : Right) << "seed " << seed;
        }
    }
}

}  // namespace
}  // namespace gelatrix
