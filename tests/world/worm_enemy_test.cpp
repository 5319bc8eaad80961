#include "world/enemies/worm_enemy.hpp"

#include <gtest/gtest.h>

#include "support/playground.hpp"
#include "world/ice_tile.hpp"

namespace gelatrix {
namespace {

const Playground::Legend WORM{{'w', "worm_enemy"}, {'m', "metal_tile1"}, {'M', "metal_tile1 worm_enemy"}};

// A worm in a corridor one cell wide.
struct Burrow : Playground {
    explicit Burrow(const std::string& row)
        : Playground({std::string(row.size(), '#'), row, std::string(row.size(), '#')}, WORM) {}

    WormEnemy& worm = first<WormEnemy>();

    int framesTo(std::string_view action, int limit = 2000) {
        return framesUntil([&] { return worm.currentLabel().ends_with(action); }, limit);
    }
};

TEST(Worm, TunnelsUnderIceBouncingItAndSwallowsAPlayerAfterEightFrames) {
    Burrow game{"#w..ii.1#"};
    IceTile& block = *game.tile(4, 1).ice();
    ASSERT_GT(game.framesUntil([&] { return block.altitude > 0; }), 0);
    for (const int altitude : {10, 10, 10, 8, 6, 4, 2, 0, 0}) {
        EXPECT_EQ(block.altitude, altitude);
        game.wait(1);
    }
    game.framesUntil([&] { return game.player().x - game.worm.x < 5; });
    EXPECT_EQ(game.framesUntil([&] { return game.player().dead; }), 8);
    EXPECT_EQ(game.framesUntil([&] { return !game.player().visible; }), 9);
    EXPECT_EQ(game.worm.currentLabel(), "EatPlayer");
    game.framesTo("Walk");
    EXPECT_EQ(game.worm.altitude, 0);
}

TEST(Worm, MissesAPlayerWhoStepsAsideInTime) {
    Burrow game{"#w..i.1..#"};
    game.framesUntil([&] { return game.player().x - game.worm.x < 5; });
    game.hold(KeyCode::Right, 8);
    EXPECT_EQ(game.framesTo("MissPlayer"), 1);
    EXPECT_FALSE(game.player().dead);
}

TEST(Worm, KeptFromThePlayersItSettlesForIceAndLaterForAir) {
    struct Case {
        const char* row;
        const char* label;
        int patience;
    };
    for (const auto& [row, label, patience] :
         {Case{"#w.i#1#", "EatIce", 300}, Case{"#w..imi1#", "EatIce", 300}, Case{"#w..#1#", "MissPlayer", 500}}) {
        SCOPED_TRACE(row);
        Burrow game{row};
        const int blocks = game.count<IceTile>();
        game.framesUntil([&] { return game.worm.below; });
        const int frames = game.framesTo(label);
        // Out of the ground it holds its cell, even before it takes a step, so that no ray lays ice over it.
        EXPECT_EQ(game.tile(game.worm.cell.x, game.worm.cell.y).itemInside, &game.worm);
        EXPECT_GT(frames, patience);
        EXPECT_LT(frames, patience + 70);
        EXPECT_EQ(game.count<IceTile>(), std::max(0, blocks - 1));
        EXPECT_FALSE(game.player().dead);
        game.framesUntil([&] { return game.worm.altitude == 0; });
        EXPECT_EQ(game.tile(game.worm.cell.x, game.worm.cell.y).itemInside, &game.worm);
    }
}

TEST(Worm, NeverDivesThroughMetal) {
    EXPECT_EQ(Burrow{"#Mmm#1#"}.framesTo("Dive", 600), -1);
}

TEST(Worm, KillsOnTheSurfaceWithoutSwallowing) {
    Burrow near{"#w.1#"};
    EXPECT_EQ(near.framesUntil([&] { return near.player().dead; }) / 30, 1);
    EXPECT_TRUE(near.player().visible);
}

TEST(Worm, ShowsItselfWhenItStrikesBeforeItsFirstTurnUnderground) {
    Burrow game{"#w............1#"};
    game.framesTo("Dive");
    EXPECT_FALSE(game.worm.killsOnEntry(game.player()));
    game.player().placeOn(game.worm.cell.step(Direction::Left));
    game.framesTo("EatPlayer");
    EXPECT_TRUE(game.player().dead);
    EXPECT_TRUE(game.worm.visible);
}

}  // namespace
}  // namespace gelatrix
