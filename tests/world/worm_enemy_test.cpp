#include "world/enemies/worm_enemy.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "platform/display/surface.hpp"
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
    // It gulps on the ninth frame of its strike, which it shows from the frame in which it bursts out.
    EXPECT_EQ(game.framesUntil([&] { return !game.player().visible; }), 8);
    EXPECT_EQ(game.worm.currentLabel(), "EatPlayer");
    game.framesTo("Walk");
    EXPECT_EQ(game.worm.altitude, 0);
}

TEST(Worm, MissesAPlayerWhoStepsAsideInTime) {
    Burrow game{"#w..i.1..#"};
    game.framesUntil([&] { return game.player().x - game.worm.x < 5; });
    game.hold(KeyCode::Right, 8);
    EXPECT_EQ(game.framesTo("MissPlayer"), 0);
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
    game.player().placeOn(game.worm.cell);
    game.framesTo("EatPlayer");
    EXPECT_TRUE(game.player().dead);
    EXPECT_TRUE(game.worm.visible);
}

// Whether the worm's own colours show in its present look: the lime and pink of its rings and head, not the browns and
// plum of the hole and the dirt that it throws up.
bool showsItsBody(const WormEnemy& worm) {
    const Surface look = Surface::of(worm);
    const Rect area = look.area();
    int ink = 0;
    for (double y = area.y + 0.5; y < area.y + area.height; ++y) {
        for (double x = area.x + 0.5; x < area.x + area.width; ++x) {
            const std::uint32_t pixel = look.pixelAt({x, y});
            const int a = pixel >> 24, r = pixel >> 16 & 0xff, g = pixel >> 8 & 0xff, b = pixel & 0xff;
            const bool pink = r > 180 && b > 140 && g < r - 60;
            const bool lime = g > 180 && b < 130 && r < g - 30;
            if (a > 128 && (pink || lime)) ++ink;
        }
    }
    return ink > 0;
}

TEST(Worm, KillsInItsDiveOnlyWhileItIsSeenAndLeavesTheHoleOpenOnceItIsGone) {
    // On each frame of the dive, what a player who walked in would meet is what it sees.
    int lastSeen = -1;
    {
        Burrow game{"#w............1#"};
        WormEnemy& worm = game.worm;
        ASSERT_GT(game.framesTo("Dive"), 0);
        const Cell hole = worm.cell;
        const Player& player = game.player();
        bool gone = false;
        for (int frame = 0; worm.currentLabel().ends_with("Dive"); ++frame, game.wait()) {
            const bool seen = showsItsBody(worm);
            ASSERT_EQ(worm.killsOnEntry(player), seen) << "frame " << frame << " of the dive";
            ASSERT_EQ(game.tile(hole.x, hole.y).itemInside == &worm, seen) << "frame " << frame << " of the dive";
            ASSERT_FALSE(seen && gone) << "frame " << frame << ": once it is in the hole it stays there";
            if (seen) lastSeen = frame;
            gone = !seen;
        }
        ASSERT_TRUE(gone) << "the dive ends with the hole alone";
        ASSERT_GT(lastSeen, 20);
    }

    // A player beside the hole steps in on the last frame on which the worm is seen, or on the next.
    for (const int frame : {lastSeen, lastSeen + 1}) {
        SCOPED_TRACE(frame);
        Burrow game{"#w............1#"};
        Player& player = game.player();
        game.tile(player.cell.x, player.cell.y).forget(player);
        ASSERT_GT(game.framesTo("Dive"), 0);
        const Cell hole = game.worm.cell;
        const Cell beside = hole.step(Direction::Right);
        player.placeOn(beside);
        game.tile(beside.x, beside.y).itemInside = &player;
        std::vector<std::string> breaches;
        game.checkRules([&](const std::string& breach) { breaches.push_back(breach); });
        // It turns for two frames, and sets out on the third.
        game.wait(frame - 3);
        game.hold(KeyCode::Left, 3);
        ASSERT_EQ(player.cell, hole);
        const bool seen = frame == lastSeen;
        EXPECT_EQ(player.dead, seen);
        if (seen) {
            EXPECT_EQ(game.tile(hole.x, hole.y).itemInside, &game.worm) << "what killed it keeps its cell";
        } else {
            // It walks over the hole, which lies under it, and on into the next cell.
            EXPECT_EQ(game.tile(hole.x, hole.y).itemInside, &player);
            game.hold(KeyCode::Left, 8);
            EXPECT_FALSE(player.dead);
            EXPECT_EQ(player.cell, hole.step(Direction::Left));
        }
        EXPECT_EQ(breaches, std::vector<std::string>{});
    }
}

TEST(Worm, ComesUpInTheCellThatItIsSeenInWhenAPlayerStopsItAsItSetsOut) {
    Burrow game{"#w..ii.....1#"};
    WormEnemy& worm = game.worm;
    const auto settingOutUnderIce = [&] {
        const Cell left = worm.cell.step(reverseOf(worm.moveDirection));
        return worm.below && worm.isMoving() && game.tile(worm.cell.x, worm.cell.y).ice() &&
               worm.position() == left.anchor();
    };
    ASSERT_GT(game.framesUntil(settingOutUnderIce), 0);
    const Cell behind = worm.cell.step(reverseOf(worm.moveDirection));
    const Cell ahead = worm.cell;
    // A player turns up on the cell that it is leaving, and stops it a few pixels on.
    Player& player = game.player();
    game.tile(player.cell.x, player.cell.y).forget(player);
    player.placeOn(behind);
    game.tile(behind.x, behind.y).itemInside = &player;
    std::vector<std::string> breaches;
    game.checkRules([&](const std::string& breach) { breaches.push_back(breach); });

    ASSERT_GT(game.framesTo("EatPlayer"), 0);
    EXPECT_TRUE(player.dead);
    EXPECT_EQ(worm.cell, behind);
    EXPECT_EQ(worm.position(), behind.anchor());
    EXPECT_EQ(game.tile(behind.x, behind.y).itemInside, &worm);
    EXPECT_NE(game.tile(ahead.x, ahead.y).ice(), nullptr) << "the block ahead keeps its cell";
    game.framesTo("Walk");
    EXPECT_EQ(breaches, std::vector<std::string>{});
}

TEST(Worm, ComesUpWithoutAJumpInTheNearerCellWhenAPlayerWalksOverItMidStep) {
    // A player walks at the worm as it tunnels along, and over it. Where they meet, often part-way between two cells,
    // the worm holds still, and it comes up in the cell that is nearer.
    int wayOffAnAnchor = 0;
    for (int delay = 10; delay < 40; ++delay) {
        SCOPED_TRACE(delay);
        Burrow game{"#w...........1#"};
        WormEnemy& worm = game.worm;
        ASSERT_GT(game.framesTo("Bump"), 0);
        game.wait(delay);
        game.stage().pressKey(KeyCode::Left);
        std::optional<Point> met;
        Point before = worm.position();
        Point playerBefore = game.player().position();
        double longestMove = 0;
        bool moundAboveTheFloor = false;
        ASSERT_GT(game.framesUntil(
                      [&] {
                          // It stops where it finds the player above it, as the player was before it stepped on.
                          const Point now = worm.position();
                          const bool below =
                              std::max(std::abs(now.x - playerBefore.x), std::abs(now.y - playerBefore.y)) < 5;
                          if (!met && worm.isUnderground() && below) met = now;
                          playerBefore = game.player().position();
                          longestMove = std::max({longestMove, std::abs(now.x - before.x), std::abs(now.y - before.y)});
                          before = now;
                          moundAboveTheFloor |= worm.currentLabel().ends_with("Bump") && !worm.below;
                          return !worm.isUnderground();
                      },
                      600),
                  0);
        ASSERT_TRUE(met);
        EXPECT_LE(longestMove, 4.4 + 1e-9) << "it tunnels 4.4 px a frame, and does not jump";
        EXPECT_FALSE(moundAboveTheFloor);
        EXPECT_EQ(worm.position(), worm.cell.anchor());
        if (std::abs(met->x - worm.x) > 9) ++wayOffAnAnchor;
    }
    EXPECT_GE(wayOffAnAnchor, 3);
}

TEST(Worm, NeverComesUpInACellThatALivingPlayerHolds) {
    // The worm tunnels up under player 2, who steps down the side way as it holds still and comes straight back, to
    // be half-way into its cell again as the worm would burst out.
    Playground game{{"################",  //
                     "#w..........2.1#",  //
                     "############.###",  //
                     "################"},
                    WORM};
    const WormEnemy& worm = game.first<WormEnemy>();
    const Player& two = game.player(2);
    game.stage().pressKey(KeyCode::W);  // against the wall, so that its first step down starts at once
    ASSERT_GT(game.framesUntil([&] { return worm.below && worm.isWithin(5, two) && !two.dead; }, 3000), 0);
    game.stage().releaseKey(KeyCode::W);

    std::vector<std::string> breaches;
    game.checkRules([&](const std::string& breach) { breaches.push_back(breach); });
    int cellLost = -1;
    game.afterEachFrame = [&] {
        if (!two.dead && game.tile(two.cell.x, two.cell.y).itemInside != &two && cellLost < 0)
            cellLost = game.level().frameNumber;
    };
    game.hold(KeyCode::S, 5);
    game.hold(KeyCode::W, 6);
    game.wait(10);
    EXPECT_EQ(cellLost, -1) << "player 2 stood without its cell from frame " << cellLost;
    EXPECT_EQ(breaches, std::vector<std::string>{});
}

}  // namespace
}  // namespace gelatrix
