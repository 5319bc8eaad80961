#include "world/enemies/boot_enemy.hpp"

#include <gtest/gtest.h>

#include "support/playground.hpp"
#include "world/ice_tile.hpp"

namespace gelatrix {
namespace {

const Playground::Legend LEGEND{{'b', "boot_enemy"}, {'u', "alien_ship"}};

int framesUntilAction(Playground& game, std::string_view action) {
    return game.framesUntil([&] { return game.first<BootEnemy>().frameAction == action; }, 300);
}

void awaitLanding(Playground& game) {
    ASSERT_GT(framesUntilAction(game, "Stomp"), 0);
    ASSERT_GT(game.framesUntil([&] { return game.first<BootEnemy>().altitude == 0; }), 0);
}

TEST(BootEnemy, AttacksOnlyInLineAndInRangeAndNotAtOnce) {
    const std::pair<Playground::Rows, bool> cases[] = {
        {{"#bi1#"}, true},    {{"#bii1#"}, true},          {{"#", "1", "i", "b"}, true},
        {{"#biii1#"}, false}, {{"#bii#", "###1#"}, false},
    };
    for (const auto& [rows, attacks] : cases) {
        Playground game{rows, LEGEND};
        const int frames = framesUntilAction(game, "Jump");
        EXPECT_TRUE(attacks ? frames > 90 : frames == -1) << testing::PrintToString(rows) << frames;
    }
}

TEST(BootEnemy, FliesOverIceAndSquashesThePlayerAsItsAnimationLands) {
    Playground game{{"#bii1#"}, LEGEND};
    auto& boot = game.first<BootEnemy>();
    ASSERT_GT(framesUntilAction(game, "Jump"), 0);
    EXPECT_EQ(framesUntilAction(game, "Spin"), 19 + 9);
    EXPECT_EQ(game.tile(1, 0).itemInside, nullptr);
    EXPECT_EQ(framesUntilAction(game, "Stomp"), 3 * 4 + 9);
    EXPECT_EQ(game.framesUntil([&] { return game.player().dead; }), 8);
    EXPECT_EQ(boot.altitude, 0);
    EXPECT_TRUE(game.player().below);
    EXPECT_EQ(game.count<IceTile>(), 2);
}

TEST(BootEnemy, StompsLevelWithAPlayerWhoHasSteppedAside) {
    Playground game{{"#bi1..#",  //
                     "###.###"},
                    LEGEND};
    ASSERT_GT(framesUntilAction(game, "Jump"), 0);
    game.hold(KeyCode::Down, 4);
    awaitLanding(game);
    EXPECT_EQ(game.tile(3, 0).itemInside, &game.first<BootEnemy>());
    EXPECT_FALSE(game.player().dead);
}

TEST(BootEnemy, AWallStopsItsFlightAndItBreaksTheIceBeneath) {
    Playground game{{"#bi=1#"}, LEGEND};
    awaitLanding(game);
    EXPECT_TRUE(game.first<IceTile>().isBreaking);
    game.wait(13);
    EXPECT_EQ(game.tile(2, 0).itemInside, &game.first<BootEnemy>());
    EXPECT_FALSE(game.player().dead);
}

// The block that it lands on falls apart under it, and the cell is the boot's from the landing on: a player who walks
// in as the block goes walks into the boot, and dies.
TEST(BootEnemy, TakesTheCellOfTheBlockThatItLandsOn) {
    Playground game{{"#bi=1#",  //
                     "##2###"},
                    LEGEND};
    auto& boot = game.first<BootEnemy>();
    awaitLanding(game);
    EXPECT_EQ(game.tile(2, 0).itemInside, &boot);
    auto& walker = game.player(2);
    game.stage().pressKey(KeyCode::W);
    EXPECT_GT(game.framesUntil([&] { return walker.dead; }, 60), 0);
    EXPECT_EQ(game.tile(2, 0).itemInside, &boot);
}

// Two boots go for one player, boxed in, and reach it together. The one that finds the other coming down there flies
// on over it, or, with a wall ahead, back the way it came, and stomps elsewhere: once landed, neither could step off.
TEST(BootEnemy, TwoNeverComeDownOnOneCell) {
    const Playground::Rows cases[] = {
        {"#bi1ib#",  //
         "#######"},
        {"#####",  //
         "#b###", "#i###", "#1ib#", "#####"},
    };
    for (const auto& rows : cases) {
        Playground game{rows, LEGEND};
        std::vector<std::string> breaches;
        game.checkRules([&](const std::string& breach) { breaches.push_back(breach); });
        const auto boots = game.all<BootEnemy>();
        ASSERT_GT(game.framesUntil([&] { return boots[0]->isStomping() && boots[1]->isStomping(); }, 300), 0);
        ASSERT_GT(game.framesUntil([&] { return !boots[0]->isStomping() && !boots[1]->isStomping(); }), 0);
        game.wait(60);
        EXPECT_TRUE(game.player().dead);
        EXPECT_NE(boots[0]->cell, boots[1]->cell) << testing::PrintToString(rows);
        EXPECT_EQ(breaches, std::vector<std::string>{});
    }
}

// The one on foot comes round the corner as the other stomps down on their player: it waits beside the cell until the
// other has landed there, and does not step in under it.
TEST(BootEnemy, OnFootKeepsOutFromUnderAnotherThatStomps) {
    Playground game{{"#bi1.####",  //
                     "####.####",  //
                     "####....#",  //
                     "#######.#",  //
                     "######b.#"},
                    LEGEND};
    std::vector<std::string> breaches;
    game.checkRules([&](const std::string& breach) { breaches.push_back(breach); });
    const auto boots = game.all<BootEnemy>();
    int shared = 0;
    bool landed = false;
    for (int frame = 0; frame < 200; ++frame) {
        game.wait(1);
        shared += boots[0]->cell == boots[1]->cell;
        landed = landed || (boots[0]->isStomping() && boots[0]->altitude == 0);
    }
    EXPECT_TRUE(landed);
    EXPECT_TRUE(game.player().dead);
    EXPECT_EQ(shared, 0);
    EXPECT_EQ(breaches, std::vector<std::string>{});
}

TEST(BootEnemy, GivesUpIfItsTargetDiesBeforeItRises) {
    Playground game{{"#bi1#2#"}, LEGEND};
    ASSERT_GT(framesUntilAction(game, "Jump"), 0);
    game.player().die();
    EXPECT_EQ(framesUntilAction(game, "Spin"), -1);
}

TEST(BootEnemy, ReachesARiderFourCellsAwayAndBlowsUpTheShip) {
    Playground game{{"#biiiu1#"}, LEGEND};
    game.wait(80);
    game.hold(KeyCode::Left, 4);
    ASSERT_GT(framesUntilAction(game, "Spin"), 0);
    ASSERT_NE(game.player().alienShip, nullptr);
    EXPECT_GE(game.first<BootEnemy>().altitude, 130);
    ASSERT_GT(game.framesUntil([&] { return game.player().dead; }), 0);
    EXPECT_GT(game.first<BootEnemy>().altitude, 40);
}

}  // namespace
}  // namespace gelatrix
