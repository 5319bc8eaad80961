/*
 * Checks how walkers on a path move, turn, meet and change, by the cells they enter and the frames
 * they take. The grids share one legend, and along ties each path to the walker that starts on it.
 * Both route and framesUntil move the game on, so a later expectation counts from where the one
 * before it stopped.
 */
#include <gtest/gtest.h>

#include "support/playground.hpp"
#include "world/enemies/balloon_kid.hpp"
#include "world/enemies/cactus_enemy.hpp"
#include "world/enemies/egg_enemy.hpp"
#include "world/enemies/simple_enemy.hpp"

namespace gelatrix {
namespace {

using Cells = std::vector<Cell>;

const Playground::Legend LEGEND{{'c', "cactus_enemy"},  {'C', "cactus_enemy_2"}, {'k', "balloon_kid"},
                                {'K', "balloon_kid_2"}, {'e', "egg_enemy"},      {'f', "14"},
                                {'t', "telepad"},       {'p', "power_pad"},      {'T', "tile_tall"}};

// A cactus sleeps for SLEEP frames and takes WAKE_UP more to wake, 239 + 30 = 269 in all. The
// first time in a level one frame more goes by, hence the + 1 in places below.
constexpr int SLEEP = 239;
constexpr int WAKE_UP = 30;

// Each path belongs to the walker on its first point.
Playground::Extras along(const std::vector<Cells>& paths) {
    Playground::Extras extras;
    for (const Cells& points : paths) extras.paths.push_back({points.front(), points});
    return extras;
}

// The next cells that a walker enters, each as two digits.
std::string route(Playground& game, const Walker& walker, int steps) {
    std::string cells;
    for (int i = 0; i < steps; ++i) {
        const Cell from = walker.cell;
        // A negative result means that the limit ran out, so a walker that stays put for 400
        // frames ends the route early, with an empty string if it never moved.
        if (game.framesUntil([&] { return walker.cell != from; }, 400) < 0) break;
        cells += (i > 0 ? " " : "") + std::to_string(walker.cell.x) + std::to_string(walker.cell.y);
    }
    return cells;
}

TEST(Patrol, FollowsEveryShapeOfPath) {
    const std::tuple<const char*, Cells, const char*> cases[]{
        {"open", {{1, 1}, {2, 1}, {2, 2}}, "21 22 21 11 21 22"},
        {"closed", {{1, 1}, {2, 1}, {2, 2}, {1, 2}, {1, 1}}, "21 22 12 11 21 22"},
        {"turned back by ice", {{1, 1}, {4, 1}}, "21 31 21 11 21 31"},
        {"a single point", {{1, 1}}, "12 11 12 11 12 11"},
        {"not straight", {{1, 1}, {3, 2}}, ""},
    };
    for (const auto& [name, points, expected] : cases) {
        Playground game{{"########", "#k..i#1#", "#....###", "########"}, LEGEND, along({points})};
        EXPECT_EQ(route(game, game.first<BalloonKid>(), 6), expected) << name;
    }
}

TEST(Patrol, CarriesOnFromWhereATelepadPutsItEvenAtTheEndOfThePath) {
    auto extras = along({{{1, 1}, {2, 1}, {4, 1}, {5, 1}}, {{1, 3}, {2, 3}, {5, 3}}});
    extras.pairs = {{{2, 1}, {4, 1}}, {{2, 3}, {5, 3}}};
    const Playground::Rows rows{"#########", "#kt#t.#1#", "#########", "#kt..t###", "#########"};
    // The cell that a telepad leads to is missing from the route, as the next step has begun by
    // the time route looks: the first kid enters 21, is put on 41 and is next seen in 51. The
    // second is put on 53, the end of its path, and turns back to 43.
    for (const auto& [index, expected] : {std::pair{0, "21 51 41 11 21"}, {1, "23 43 33 23 43"}}) {
        Playground game{rows, LEGEND, extras};
        EXPECT_EQ(route(game, *game.all<BalloonKid>().at(index), 5), expected);
    }
}

TEST(Cactus, SleepsWakesWalksAndSettlesInStepWithItsNeighbour) {
    Playground game{{"######", "#c.#1#", "#C.###", "######"}, LEGEND, along({{{1, 1}, {2, 1}}, {{1, 2}, {2, 2}}})};
    CactusEnemy& cactus = game.first<CactusEnemy>();
    const auto shows = [&](const char* label) {
        return game.framesUntil([&] { return cactus.currentLabel() == label; });
    };

    EXPECT_EQ(game.framesUntil([&] { return !cactus.canJumpOver(); }), 199);
    EXPECT_EQ(shows("WakeUp"), SLEEP + 1 - 199);
    EXPECT_EQ(shows("RightWalk"), WAKE_UP);
    EXPECT_EQ(cactus.animation().currentFrame(), 1);
    EXPECT_EQ(game.all<CactusEnemy>().at(1)->animation().currentFrame(), cactus.animation().totalFrames() / 2);
    EXPECT_EQ(shows("BackToSleep"), TILE_SIZE);
    EXPECT_FALSE(cactus.isHarmful());
    EXPECT_EQ(std::ranges::count(game.sounds, "wake_up"), 1);
    EXPECT_EQ(std::ranges::count(game.sounds, "stomp_to_sleep"), 1);

    shows("Sleep");
    EXPECT_EQ(shows("LeftWalk"), SLEEP + WAKE_UP);
}

TEST(Cactus, IsABlockAsleepAndDeadlyAwake) {
    Playground game{{"#####", "#.c1#", "#####"}, LEGEND};
    game.stage().pressKey(KeyCode::Left);
    EXPECT_EQ(game.framesUntil([&] { return game.player().dead; }), SLEEP + WAKE_UP + 1);
}

TEST(Cactus, SmashesIceShovesEnemiesAndKillsWithoutSlowing) {
    Playground game{{"#########", "#ci.1...#", "#########", "#cf.#####", "#########"},
                    LEGEND,
                    along({{{1, 1}, {6, 1}}, {{1, 3}, {3, 3}}})};
    SimpleEnemy& fox = game.first<SimpleEnemy>();
    game.wait(SLEEP + WAKE_UP);
    // The fox has been free to wander for 269 frames, so it is put back in front of the cactus,
    // and its cell is told of it by hand, one frame before the cactus sets out.
    fox.placeOn({2, 3});
    game.tile(2, 3).itemInside = &fox;
    game.wait();
    EXPECT_EQ(fox.cell, (Cell{3, 3}));
    EXPECT_EQ(fox.walkedOutTimer, 1);

    // The cactus has just set out for the ice cell. That step and the next take TILE_SIZE frames
    // each, and it kills as it starts the third, so the ice has cost it no time.
    EXPECT_EQ(game.framesUntil([&] { return game.player().dead; }), 2 * TILE_SIZE);
    EXPECT_TRUE(game.tile(2, 1).isEmpty());
}

TEST(Cactus, APowerPadSpeedsItForOneStepOnly) {
    Playground game{{"########", "#cp..#1#", "########"}, LEGEND, along({{{1, 1}, {4, 1}}})};
    CactusEnemy& cactus = game.first<CactusEnemy>();
    route(game, cactus, 3);
    // The third step has only just begun when route returns, so this times a whole step at the
    // usual pace.
    EXPECT_EQ(game.framesUntil([&] { return !cactus.isMoving(); }), TILE_SIZE);
}

TEST(BalloonKid, IdlesOnlyWhenHemmedInOnARow) {
    // Each kid has walls on all sides. The first two have paths along the row and idle, while the
    // third, whose path leads down into the wall, still shows its walk.
    Playground game{{"#########", "#k#K#K#1#", "#########"},
                    LEGEND,
                    along({{{1, 1}, {3, 1}, {5, 1}}, {{3, 1}, {5, 1}}, {{5, 1}, {5, 2}}})};
    game.wait(5);
    const auto kids = game.all<BalloonKid>();
    EXPECT_EQ(kids.at(0)->currentLabel(), "IdleWithBalloon");
    EXPECT_EQ(kids.at(1)->currentLabel(), "Idle");
    EXPECT_EQ(kids.at(2)->currentLabel(), "DownWalk");
}

TEST(Egg, TwoThatMeetHatchIntoFastCrocodiles) {
    Playground game{{"#########", "#e...e#1#", "#########"}, LEGEND, along({{{1, 1}, {5, 1}}, {{5, 1}, {1, 1}}})};
    const auto eggs = game.all<EggEnemy>();
    ASSERT_GT(game.framesUntil([&] { return eggs[0]->frameAction == "Evolve"; }, 100), 0);
    EXPECT_EQ(eggs[1]->frameAction, "Evolve");
    EXPECT_EQ(std::ranges::count(game.sounds, "egg_break"), 2);

    game.wait(100);
    for (EggEnemy* crocodile : eggs) {
        ASSERT_GE(game.framesUntil([&] { return crocodile->isMoving(); }, 50), 0);
        EXPECT_TRUE(crocodile->currentLabel().ends_with("Croc"));
        EXPECT_EQ(crocodile->moveSpeed, 5);
    }
    EXPECT_EQ(std::ranges::count(game.sounds, "egg_break"), 2);
}

TEST(Egg, ACrocodileHatchesAWaitingEggButAnEggAloneNeverHatchesNorEntersATallCell) {
    Playground game{
        {"###########", "#ee....e#1#", "###########", "#e.T.######", "###########"}, LEGEND, along({{{7, 1}, {5, 1}}})};
    const auto eggs = game.all<EggEnemy>();
    int furthest = 0;
    // The comma makes the condition false every time, so all 600 frames are played while the
    // furthest column is noted. The tall cell is in column 3; a result of 2 shows that the egg did
    // walk but stopped short of it.
    game.framesUntil([&] { return furthest = std::max(furthest, eggs[3]->cell.x), false; }, 600);
    EXPECT_TRUE(eggs[2]->currentLabel().ends_with("Croc"));
    EXPECT_FALSE(eggs[3]->currentLabel().ends_with("Croc"));
    EXPECT_EQ(furthest, 2);
}

}  // namespace
}  // namespace gelatrix
