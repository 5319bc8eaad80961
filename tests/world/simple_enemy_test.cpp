/*
 * Pins how the walking enemies choose their way, each on a grid small enough to leave one right
 * answer. A walker belongs to a new cell as soon as it starts into it, which the frame counts rely
 * on.
 */
#include "world/enemies/simple_enemy.hpp"

#include <gtest/gtest.h>

#include "support/playground.hpp"

namespace gelatrix {
namespace {

TEST(SimpleEnemy, AChaserKillsAsItStartsIntoThePlayersCell) {
    Playground game{{"#######",  //
                     "#c...1#",  //
                     "#######"},
                    {{'c', "14"}}};
    // Three cells at 12 frames each, then the first frame of the step into the fourth.
    EXPECT_EQ(game.framesUntil([&] { return game.player().dead; }), 1 + 3 * 12);
}

TEST(SimpleEnemy, AChaserPrefersSidewaysAndWandersWhileWalledOff) {
    Playground game{{"c.i.",  //
                     "..i1"},
                    {{'c', "16"}}};
    const Walker& chaser = game.first<Walker>();
    EXPECT_TRUE(game.runUntil([&] { return chaser.cell == Cell{1, 1}; }, 200));

    game.player().placeOn({1, 1});
    game.first<Walker>().placeOn({0, 0});
    // Placing walkers by hand leaves old claims and distances behind, so both are renewed before
    // the chaser decides between Right and Down, which are equally short.
    game.level().tileGrid.releaseStaleClaims();
    game.level().tileGrid.findPath();
    game.wait();
    EXPECT_EQ(chaser.moveDirection, Direction::Right);
}

TEST(SimpleEnemy, TheWallFollowerTurnsClockwiseAndShunsStrawberriesThatAreNotYetShown) {
    for (const auto& [floor, expected] : {std::pair{"", Direction::Left}, {"9", Direction::Up}}) {
        Playground game{{"#w#a",  //
                         "s..#",  //
                         "###1"},
                        {{'w', "13"}, {'s', floor}}};
        game.wait(25);
        // Coming down, it tries Left first. With the hidden strawberries there it goes on
        // clockwise to Up, although Right is open.
        EXPECT_EQ(game.first<Walker>().moveDirection, expected);
    }
}

TEST(SimpleEnemy, TheWandererTurnsBackOnlyAtTheEndsOfACorridor) {
    Playground game{{"w.....#1"}, {{'w', "15"}}};
    const Walker& wanderer = game.first<Walker>();
    game.runUntil([&] { return wanderer.cell.x == 1; }, 10);
    // Five steps to column 5 and four back to column 1, at 36 frames each; the next one starts
    // into column 0.
    EXPECT_EQ(game.framesUntil([&] { return wanderer.cell.x == 0; }), 9 * 36);
}

}  // namespace
}  // namespace gelatrix
