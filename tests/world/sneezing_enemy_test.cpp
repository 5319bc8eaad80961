/*
 * Checks the timing of the sneezing enemy by stepping the game frame by frame and watching its
 * label, its frameAction and the ice. One test compares walled-in sneezers with each other, and
 * the other follows a single one from its walk through the sneeze to the slap.
 */
#include "world/enemies/sneezing_enemy.hpp"

#include <gtest/gtest.h>

#include "support/playground.hpp"
#include "world/ice_tile.hpp"

namespace gelatrix {
namespace {

const Playground::Legend LEGEND{{'s', "sneezing_enemy"}};

TEST(SneezingEnemy, SneezersOfALevelTakeTurns) {
    Playground game{{"#s#s#s#s#s#s#s#1#"}, LEGEND};
    const auto sneezers = game.all<SneezingEnemy>();
    // Zero means no slap yet, which works because frames count from 1.
    std::vector<int> firstSlaps(sneezers.size());
    for (int frame = 1; frame <= 18; ++frame) {
        game.wait(1);
        for (std::size_t i = 0; i < sneezers.size(); ++i) {
            if (!firstSlaps[i] && sneezers[i]->frameAction == "Break") firstSlaps[i] = frame;
        }
    }
    EXPECT_EQ(firstSlaps, (std::vector{18, 15, 12, 9, 6, 3, 16}));
}

TEST(SneezingEnemy, SneezesALineOfIceThenSlapsItAway) {
    Playground game{{"#s.....................1#"}, LEGEND};
    auto& boar = game.first<SneezingEnemy>();
    // Seventeen steps of twelve frames take it from x 1 to x 18, so the block laid later at x 17
    // closes the way behind it.
    EXPECT_EQ(game.framesUntil([&] { return boar.currentLabel() == "RightSneeze"; }), 1 + 17 * 12);
    EXPECT_EQ(game.framesUntil([&] { return game.count<IceTile>() > 0; }), 42 + 3);
    game.wait(12);
    EXPECT_EQ(game.count<IceTile>(), 4);

    // Walled in, it counts a rest on every frame.
    IceTile::lay(game.level(), {17, 0}, IceTile::State::Static);
    ASSERT_GT(game.framesUntil([&] { return boar.frameAction == "Walk"; }), 0);
    EXPECT_EQ(game.framesUntil([&] { return boar.frameAction == "Break"; }), 18);
    const IceTile& ahead = *boar.getRelativeTile(boar.lastDirection).ice();
    EXPECT_EQ(game.framesUntil([&] { return ahead.isBreaking; }), 32 + 3);
}

}  // namespace
}  // namespace gelatrix
