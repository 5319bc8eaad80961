/*
 * Checks how a fly hunts, eats and rests, by counting frames and steps in one-row corridors. The
 * corridor helper walls a row in above and below, so a fly can only go left or right and its
 * column tells how many steps it has taken. A rest runs through the labels Fall, Tired and TakeOff
 * in that order, and the fly's altitude and its hold on the cell beneath change along the way.
 */
#include "world/enemies/fly_enemy.hpp"

#include <gtest/gtest.h>

#include "support/playground.hpp"

namespace gelatrix {
namespace {

const Playground::Legend FLY{{'f', "fly_enemy"}, {'p', "power_pad"}, {'u', "alien_ship"}};

Playground::Rows corridor(const std::string& row) {
    return {std::string(row.size(), '#'), row, std::string(row.size(), '#')};
}

int framesTo(Playground& game, const FlyEnemy& fly, std::string_view label) {
    return game.framesUntil([&] { return fly.currentLabel() == label; });
}

TEST(Fly, CrossesIceAndLowWallsAndSwallowsOnTheSeventhFrameOfItsMeal) {
    Playground game{corridor("#f=i.1#"), FLY};
    game.framesUntil([&] { return game.player().x - game.first<FlyEnemy>().x < 4; });
    EXPECT_EQ(framesTo(game, game.first<FlyEnemy>(), "Eat"), 1);
    // The frame that first shows Eat is the first of the meal, so six more make the seventh.
    EXPECT_EQ(game.framesUntil([&] { return game.player().dead; }), 6);
    EXPECT_FALSE(game.player().visible);
    EXPECT_TRUE(game.tile(3, 1).ice());
}

TEST(Fly, StopsAtTallCellsAndAtOtherFlies) {
    Playground game{corridor("#ff.#1#"), FLY};
    const auto flies = game.all<FlyEnemy>();
    // -1 means that neither happened in 900 frames: the two flies never shared a cell, and the
    // front one stayed short of the wall at 4.
    EXPECT_EQ(game.framesUntil([&] { return flies[0]->cell == flies[1]->cell || flies[1]->cell.x > 3; }, 900), -1);
}

TEST(Fly, RestsOnTheGroundInPlaceOfItsFifteenthStep) {
    Playground game{corridor("#f..................1#"), FLY};
    auto& fly = game.first<FlyEnemy>();
    framesTo(game, fly, "Fall");
    // It starts at 1, so it has taken fourteen steps by the time it is at 15.
    EXPECT_EQ(fly.cell.x, 15);
    EXPECT_EQ(game.framesUntil([&] { return fly.altitude == 0; }), 34);
    framesTo(game, fly, "Tired");
    EXPECT_EQ(game.tile(15, 1).itemInside, &fly);
    EXPECT_EQ(framesTo(game, fly, "TakeOff"), 119);
    EXPECT_EQ(game.tile(15, 1).itemInside, nullptr);
    EXPECT_EQ(game.framesUntil([&] { return fly.altitude == 60; }), 10);
    EXPECT_GT(game.framesUntil([&] { return game.player().dead; }), 0);
}

// A player may walk under a fly that comes down, and on; resting, the fly holds its cell all the same, so that no ray
// lays ice over it.
TEST(Fly, TakesBackTheCellThatAPlayerLeftUnderIt) {
    Playground game{corridor("#f..................1#"), FLY};
    auto& fly = game.first<FlyEnemy>();
    for (const std::string_view label : {"Fall", "Tired"}) {
        framesTo(game, fly, label);
        game.tile(15, 1).itemInside = nullptr;  // as a player leaves it
        game.wait(1);
        EXPECT_EQ(game.tile(15, 1).itemInside, &fly) << label;
    }
}

TEST(Fly, TheSecondTiresTwoStepsSoonerButDoesNotRestOnIce) {
    // The first fly is walled in at 1. The second starts at 3, and twelve steps bring it to 15;
    // with ice on 15 and 16 it flies on to 17, the first bare cell.
    for (const auto& [row, column] : {std::pair{"#f#f...............1#", 15}, {"#f#f...........ii..1#", 17}}) {
        Playground game{corridor(row), FLY};
        const FlyEnemy& second = *game.all<FlyEnemy>().at(1);
        framesTo(game, second, "Fall");
        EXPECT_EQ(second.cell.x, column) << row;
    }
}

TEST(Fly, APowerPadEndsItsRestWithoutSpeedingItUp) {
    Playground game{corridor("#f.............p....1#"), FLY};
    auto& fly = game.first<FlyEnemy>();
    ASSERT_GE(framesTo(game, fly, "Tired"), 0);
    EXPECT_EQ(game.tile(15, 1).itemInside, &fly);
    // One frame, against 119 on a plain floor.
    EXPECT_EQ(framesTo(game, fly, "TakeOff"), 1);
    EXPECT_EQ(fly.speedFactor, 1);
}

TEST(Fly, DoesNotCatchARider) {
    Playground game{corridor("#f..........u1#"), FLY};
    game.hold(KeyCode::Left, 8);
    ASSERT_GE(game.framesUntil([&] { return game.player().alienShip != nullptr; }, 200), 0);
    EXPECT_EQ(game.framesUntil([&] { return game.first<FlyEnemy>().currentLabel() == "Eat"; }, 400), -1);
    // The fly is level with the rider, so it is not distance that keeps it from eating.
    EXPECT_EQ(game.first<FlyEnemy>().x, game.player().x);
}

}  // namespace
}  // namespace gelatrix
