/*
 * Follows a missile from the decision to throw, through its flight, to the cell that it leaves
 * behind. Enemies shoot by themselves once a player is in front of them, while the tests of the
 * missiles put one straight into the level and skip the shooter. Much of what is checked is who
 * holds a cell: a missile claims cells as it goes and must give back no more than its own. A wait
 * that runs out yields -1, so a result above 0 means that the event did happen.
 */
#include <gtest/gtest.h>

#include "support/playground.hpp"
#include "world/enemies/bucket_enemy.hpp"
#include "world/enemies/corridor.hpp"
#include "world/enemies/projectile.hpp"
#include "world/enemies/sponge_enemy.hpp"
#include "world/ice_tile.hpp"

namespace gelatrix {
namespace {

// Shared by the grids below. Marks that are missing here, such as 1, i, = and #, need no entry.
const Playground::Legend LEGEND{
    {'b', "bucket_enemy"}, {'w', "bucket_enemy_2"}, {'s', "sponge_enemy"}, {'I', "31 tile_tall"}};

TEST(Corridor, IsThreeCellsWideAndEndsAtTheFirstWall) {
    // The shooter faces down in each grid. Ice and walls differ: ice further down the corridor
    // does not hide a player, but ice right at the muzzle does. A wall ends the corridor after its
    // own row, so a player beside it is still seen, unless the wall is the first cell ahead, when
    // even a player beside the shooter is not.
    const struct {
        const char* what;
        Playground::Rows rows;
        bool seen;
    } cases[] = {
        {"beside the shooter", {"1b..", "....", "...."}, true},
        {"behind ice", {".b..", "....", ".i..", ".1.."}, true},
        {"beside the wall that ends it", {".b..", "....", ".=1."}, true},
        {"past that wall", {".b..", "....", ".=..", ".1.."}, false},
        {"two cells aside", {".b..", "...1", "...."}, false},
        {"behind the shooter", {".1..", ".b..", "...."}, false},
        {"the muzzle is blocked", {".b..", ".i..", ".1.."}, false},
        {"it faces a wall", {"1b..", ".=..", "...."}, false},
    };
    for (const auto& [what, rows, seen] : cases) {
        Playground game{rows, LEGEND};
        EXPECT_EQ(hasTargetInCorridor(game.first<BucketEnemy>()), seen) << what;
    }
}

TEST(BucketEnemy, ThrowsAtItsThirdRestAndTheSnowballKills) {
    Playground game{{"##########",  //
                     "#b......1#",  //
                     "##########"},
                    LEGEND};
    auto& bucket = game.first<BucketEnemy>();
    // Rests are 18 frames apart and the first is on frame 1, so the third is on frame 37. The
    // player is in the same row all along, yet the first two pass without a throw.
    EXPECT_EQ(game.framesUntil([&] { return bucket.currentLabel() == "RightShoot"; }), 1 + 2 * 18);
    EXPECT_EQ(game.framesUntil([&] { return game.count<SnowBall>() == 1; }), 25);
    EXPECT_EQ(game.framesUntil([&] { return game.player().dead; }), 3 * 4);
    EXPECT_GT(game.framesUntil([&] { return game.count<SnowBall>() == 0; }), 1);
    // The ball outlives its hit by some frames and then has to give the cell up, or it would stay
    // blocked by nothing.
    EXPECT_EQ(game.tile(8, 1).itemInside, nullptr);
}

TEST(BucketEnemy, AWandererIsPennedInByInvisibleTiles) {
    Playground game{{"#######",  //
                     "#w...##",  //
                     "#######",  //
                     "#1#####"},
                    LEGEND};
    game.tile(3, 1).invisibleTile = true;
    auto& bucket = game.first<BucketEnemy>();
    EXPECT_GT(game.framesUntil([&] { return bucket.cell.x == 2; }), 0);
    // Here -1 is the wanted result: in 300 frames the enemy neither enters column 3 nor stops
    // walking between columns 1 and 2.
    EXPECT_EQ(game.framesUntil([&] { return bucket.cell.x > 2 || bucket.currentLabel() == "Stand"; }, 300), -1);
}

TEST(SnowBall, BurstsOnIceAndLeavesAnotherOccupantOfItsCellAlone) {
    Playground game{{"#..i1#"}};
    game.level().addActive<SnowBall>("SnowBall", {2, 0}, Direction::Right);
    game.wait(1);
    EXPECT_EQ(game.first<SnowBall>().currentLabel(), "RightHit");
    EXPECT_EQ(game.tile(3, 0).ice()->state(), IceTile::State::RightWobble);

    // New ice takes over the cell while the ball is still bursting in it. When the ball goes, it
    // may clear the cell only if it is still the occupant, or this block would stand in a cell
    // that counts as free.
    const IceTile& laid = IceTile::lay(game.level(), {2, 0}, IceTile::State::Static);
    ASSERT_GT(game.framesUntil([&] { return game.count<SnowBall>() == 0; }), 0);
    EXPECT_EQ(game.tile(2, 0).itemInside, &laid);
    EXPECT_FALSE(game.player().dead);
}

// A snowball made against a block bursts where it was made. It holds that cell while it bursts, as it holds every
// cell it flies into: no ray lays ice over it, and a player that walks into it dies.
TEST(SnowBall, HoldsTheCellWhereItIsMadeAndBurstsAtOnce) {
    for (const KeyCode key : {KeyCode::Space, KeyCode::Down}) {
        Playground game{{"#.1.#",  //
                         "##.##",  //
                         "##i##"}};
        game.level().addActive<SnowBall>("SnowBall", {2, 1}, Direction::Down);
        game.wait(1);
        const SnowBall& ball = game.first<SnowBall>();
        ASSERT_EQ(ball.currentLabel(), "DownHit");

        // Four frames give either key time to act, as a step starts on the third. The one block
        // counted below is the one from the grid.
        game.hold(key, 4);  // the player faces down
        EXPECT_EQ(game.count<SnowBall>(), 1);
        EXPECT_EQ(game.tile(2, 1).itemInside, &ball);
        EXPECT_EQ(game.count<IceTile>(), 1);
        EXPECT_EQ(game.player().dead, key == KeyCode::Down);
    }
}

// The level drops a spent snowball on its turn, and the object after it in the list still has its own.
TEST(SnowBall, ThatIsSpentTakesNoTurnFromTheNextObject) {
    std::vector<int> flights;
    for (const bool spent : {false, true}) {
        Playground game{{"##.i##########",  //
                         "#............#",  //
                         "#1############"}};
        if (spent) game.level().addActive<SnowBall>("SnowBall", {2, 0}, Direction::Right);
        const auto& ball = game.level().addActive<SnowBall>("SnowBall", {1, 1}, Direction::Right);
        flights.push_back(game.framesUntil([&] { return ball.currentLabel() == "RightHit"; }));
        EXPECT_EQ(game.count<SnowBall>(), 1);  // the spent one has gone
    }
    // The flight has to outlast the burst of the spent ball, so that the removal falls within it.
    // A turn lost to the removal would make the second flight a frame longer.
    EXPECT_GT(flights[0], 20);
    EXPECT_EQ(flights[1], flights[0]);
}

TEST(Dash, SmashesARunOfIceOnItsWayToThePlayer) {
    Playground game{{"#.iii.1#"}};
    game.level().addActive<Dash>("Dash", {1, 0}, Direction::Right);
    // Four cells at three frames each take it from column 1 through the ice to column 5, and on
    // the next frame it starts into the player's cell.
    EXPECT_EQ(game.framesUntil([&] { return game.player().dead; }), 1 + 4 * 3);
    game.wait(15);
    EXPECT_EQ(game.count<IceTile>() + game.count<Dash>(), 0);
}

TEST(SpongeEnemy, SoaksUpABlockSpitsItAndIsSmallAgain) {
    Playground game{{"#########",  //
                     "#si....1#",  //
                     "#########"},
                    LEGEND};
    auto& sponge = game.first<SpongeEnemy>();
    // The inner lambda copies the label, because that parameter is gone by the time framesUntil
    // calls it.
    const auto shows = [&](const char* label) { return [&, label] { return sponge.currentLabel() == label; }; };

    ASSERT_GT(game.framesUntil(shows("RightAbsorb")), 0);
    EXPECT_EQ(sponge.altitude, 16);
    EXPECT_EQ(game.framesUntil([&] { return game.first<IceTile>().state() == IceTile::State::Melt; }), 27);
    ASSERT_GT(game.framesUntil(shows("RightSpit")), 0);
    EXPECT_EQ(sponge.altitude, 0);
    EXPECT_EQ(game.framesUntil([&] { return game.count<Dash>() == 1; }), 34);
    ASSERT_GT(game.framesUntil(shows("RightWalk")), 0);
    EXPECT_TRUE(game.player().dead);
}

TEST(SpongeEnemy, LeavesNoGhostOfAGooeyBlockAndKeepsOffTallOnes) {
    Playground game{{"#Isi###1#"}, LEGEND};
    game.tile(3, 0).ice()->gooCover();
    game.wait(200);
    // Of the two blocks in the grid the gooey one has to be gone, which leaves the tall one in
    // column 1.
    ASSERT_EQ(game.count<IceTile>(), 1);
    EXPECT_NE(game.tile(1, 0).ice(), nullptr);
}

}  // namespace
}  // namespace gelatrix
