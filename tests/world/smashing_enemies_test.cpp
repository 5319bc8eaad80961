// The enemies that get through ice: the cow, the drill, the sheriffs with their deputies, and the breakers.

#include <gtest/gtest.h>

#include "support/playground.hpp"
#include "world/enemies/deputy.hpp"
#include "world/enemies/sheriff_enemy.hpp"
#include "world/ice_tile.hpp"

namespace gelatrix {
namespace {

const Playground::Legend LEGEND{
    {'c', "cow_enemy"}, {'d', "drill_enemy"}, {'s', "sheriff_enemy"}, {'r', "sheriff_enemy_2"},  {'b', "17"},
    {'g', "18"},        {'y', "19"},          {'t', "telepad"},       {'n', "no_duplicate_tile"}};

// Wraps one row in walls, so character i of the row lands in cell {i + 1, 1}: corridor("c....1")
// puts the cow at x 1 and the player at x 6.
Playground::Rows corridor(const std::string& row) {
    const std::string wall(row.size() + 2, '#');
    return {wall, '#' + row + '#', wall};
}

// Counts blocks that are breaking at this moment. A block that has already gone no longer adds to
// it, so the tests ask on the very frame of the blow.
int breaking(Playground& game) {
    return static_cast<int>(std::ranges::count(game.all<IceTile>(), true, &IceTile::isBreaking));
}

int heard(const Playground& game, std::string_view sound) {
    return static_cast<int>(std::ranges::count(game.sounds, sound));
}

// Hands on what framesUntil returns, the number of frames that passed, so a test can check the
// timing and stop at the label in one call.
int framesUntilLabel(Playground& game, const Clip& clip, std::string_view label) {
    return game.framesUntil([&] { return clip.currentLabel() == label; });
}

// The map is solid wall but for four cells that run outwards from the centre {4, 4}: enemy, ice,
// gap, player. The gap makes the enemy walk on after its blow, so the player's death shows that
// the way is open.
TEST(SmashingEnemies, EachLandsItsBlowOnTimeAndReachesThePlayerInEveryDirection) {
    struct Case {
        char kind;
        int sideways, upright;  // the frame on which the block breaks
    };
    // The first element names Case, and that fixes the element type for the bare braces after it.
    for (const auto [kind, sideways, upright] :
         {Case{'c', 18, 18}, {'d', 37, 37}, {'s', 27, 27}, {'r', 8, 8}, {'b', 45, 45}, {'g', 13, 13}, {'y', 90, 91}}) {
        for (const Direction way : DIRECTIONS) {
            SCOPED_TRACE(kind + std::string(facingWord(way)));
            Playground::Rows rows(9, std::string(9, '#'));
            const std::string line{kind, 'i', '.', '1'};
            for (int i = 0; i < 4; ++i) {
                // The player stands three steps from {4, 4}, so x and y stay within 1 to 7 and the
                // outer wall remains whole in all four directions.
                const Cell cell = Cell{4, 4}.step(way, i);
                rows[cell.y][cell.x] = line[i];
            }
            Playground game{rows, LEGEND};
            EXPECT_EQ(game.framesUntil([&] { return breaking(game) > 0; }), isHorizontal(way) ? sideways : upright);
            EXPECT_TRUE(game.runUntil([&] { return game.player().dead; }, 300));
        }
    }
}

TEST(SmashingEnemies, OnlyTheDrillStepsOntoATelepad) {
    // A std::string, because a loop over the bare literal would also visit its closing null
    // character.
    for (const char kind : std::string("csgd")) {
        // The telepads at x 2 and x 4 are paired around a wall at x 3, so stepping onto the first
        // is the enemy's one way out of x 1. The others have to stay put for the full 200 frames.
        Playground game{corridor({kind, 't', '#', 't', '.', '1'}), LEGEND, {.pairs = {{{2, 1}, {4, 1}}}}};
        const Enemy& enemy = game.first<Enemy>();
        EXPECT_EQ(game.runUntil([&] { return enemy.cell.x > 1; }, 200), kind == 'd') << kind;
    }
}

TEST(CowEnemy, HopsOneCellInSevenFramesAndThenStands) {
    Playground game{corridor("c....1"), LEGEND};
    const Enemy& cow = game.first<Enemy>();
    EXPECT_EQ(game.framesUntil([&] { return cow.cell.x == 2; }), 5);
    game.runUntil([&] { return cow.x > Cell{1, 1}.anchor().x; }, 20);
    EXPECT_EQ(cow.animation().currentFrame(), 5);
    // The frame on which x first passed the old anchor and these six make up the seven frames of
    // the hop.
    EXPECT_EQ(game.framesUntil([&] { return cow.x == cow.cell.anchor().x; }), 6);
    framesUntilLabel(game, cow, "RightIdle");
    EXPECT_EQ(game.framesUntil([&] { return cow.cell.x == 3; }), 14);
}

// Ice lies to the right, with the player behind it, and below. The cow butts downwards first, and
// turns to the block on the player's side after that.
TEST(CowEnemy, ButtsTheLastSideWithIceEvenIfThatIsNotItsWay) {
    Playground game{{"#####",  //
                     "#ci1#",  //
                     "#i###",  //
                     "#####"},
                    LEGEND};
    const Enemy& cow = game.first<Enemy>();
    EXPECT_EQ(framesUntilLabel(game, cow, "DownBreak"), 5);
    // The 31 frames below count from the last frame of the first butt, not from its start.
    game.runUntil([&] { return cow.animation().onLastFrame(); }, 60);
    EXPECT_EQ(framesUntilLabel(game, cow, "RightBreak"), 31);
    EXPECT_FALSE(game.tile(1, 2).ice());
}

TEST(DrillEnemy, ChargesThroughIceAndPlayerAndSticksInTheWall) {
    Playground game{corridor("d..ii1."), LEGEND};
    const Enemy& drill = game.first<Enemy>();
    EXPECT_EQ(framesUntilLabel(game, drill, "RightDrill1"), 16);
    framesUntilLabel(game, drill, "RightDrill2");
    EXPECT_EQ(drill.cell.x, 2);
    // The drill is at x 2 and the player at x 6. At three frames a cell it enters x 3, 4, 5 and 6
    // on frames 1, 4, 7 and 10.
    EXPECT_EQ(game.framesUntil([&] { return game.player().dead; }), 1 + 3 * 3);
    EXPECT_EQ(breaking(game), 2);
    EXPECT_TRUE(game.level().effects.isLooping("narwhal_drill"));

    // From the player's cell it crosses x 7 and meets the wall at x 8: two more cells of three
    // frames.
    EXPECT_EQ(framesUntilLabel(game, drill, "RightDrill3"), 2 * 3);
    EXPECT_GT(framesUntilLabel(game, drill, "DownWalk"), 63);
    EXPECT_FALSE(game.level().effects.isLooping("narwhal_drill"));
}

// The other enemy stands at x 3, so the drill has one free cell before it. Unlike the wall, this
// obstacle does not hold it fast.
TEST(DrillEnemy, BouncesOffAnEnemyAndFallsSilentEvenIfItNeverGotGoing) {
    Playground game{corridor("d.yi1"), LEGEND};
    const Enemy& drill = game.first<Enemy>();
    ASSERT_GT(framesUntilLabel(game, drill, "RightDrill3"), 0);
    EXPECT_EQ(drill.cell.x, 2);
    game.wait(2);
    // Two frames after the clip began it is already at frame 63, so the stretch in which the drill
    // sticks in a wall has been skipped.
    EXPECT_EQ(drill.animation().currentFrame(), 63);
    EXPECT_FALSE(game.level().effects.isLooping("narwhal_drill"));
}

// With one empty cell between them the player dies on frame 16, when a longer corridor would see
// the charge begin, and the label is still that of the walk.
TEST(DrillEnemy, DoesNotChargeAPlayerRightBesideIt) {
    Playground game{corridor("d.1"), LEGEND};
    EXPECT_EQ(game.framesUntil([&] { return game.player().dead; }), 16);
    EXPECT_EQ(game.first<Enemy>().currentLabel(), "RightWalk");
}

// Three blocks stand in a row before the player. The spin sound is counted after the player's
// death, when the enemy must have cleared them all: three spins for 's', one for 'r'.
TEST(SheriffEnemy, OnlyTheRedOneTakesALineOfBlocksInOneSpin) {
    for (const auto& [row, spins] : {std::pair{"siii1", 3}, {"riii1", 1}}) {
        Playground game{corridor(row), LEGEND};
        EXPECT_TRUE(game.runUntil([&] { return game.player().dead; }, 400));
        EXPECT_EQ(heard(game, "sheriff_spin_attack"), spins);
    }
}

// The player is walled off and the block above is the sheriff's one way out. It is gone by frame
// 20, sooner than the frame 27 on which the spin lands in the first test.
TEST(SheriffEnemy, WanderingIntoABlockSmashesIt) {
    Playground game{{"#####",  //
                     "#i#1#",  //
                     "#s###",  //
                     "#####"},
                    LEGEND};
    game.wait(20);
    EXPECT_EQ(game.count<IceTile>(), 0);
}

// Ten steps take the sheriff from x 1 to x 11, which has walls above and below. The tile at x 12
// is the one marked 'n', so the deputy is expected at x 13, with an open cell above it.
TEST(SheriffEnemy, LeavesADeputyAtTheFirstFitCellAfterTenSteps) {
    Playground game{{"###################",  //
                     "############.....##",  //
                     "#r..........n....1#",  //
                     "###################"},
                    LEGEND};
    ASSERT_TRUE(game.runUntil([&] { return game.count<Deputy>() > 0; }, 600));
    const Deputy& deputy = game.first<Deputy>();
    EXPECT_EQ(deputy.cell, (Cell{13, 2}));
    EXPECT_EQ(deputy.className(), "SheriffEnemy");
    // This is 109 frames, one fewer than the 110 that the first Deputy test counts from adding a
    // deputy by hand.
    EXPECT_EQ(game.framesUntil([&] { return deputy.deputyIsDeadly(); }), 59 + 50);
    EXPECT_TRUE(game.runUntil([&] { return deputy.moveSpeed == 3 && deputy.isMoving(); }, 30));
}

TEST(SheriffEnemy, KeepsItsCellOverTheDeputyItLeavesUntilItMovesOff) {
    Playground game{{"###################",  //
                     "############.....##",  //
                     "#r..........n....1#",  //
                     "###################"},
                    LEGEND};
    const auto& sheriff = game.first<SheriffEnemy>();
    // As it jumps, the player lays a row of blocks up to it, and after the jump it spins into the first.
    ASSERT_TRUE(game.runUntil([&] { return sheriff.currentLabel() == "Jump"; }, 600));
    game.hold(KeyCode::Left, 1);
    game.hold(KeyCode::Space, 1);
    ASSERT_TRUE(game.runUntil([&] { return game.count<Deputy>() > 0; }, 200));
    const Deputy& deputy = game.first<Deputy>();
    ASSERT_EQ(sheriff.cell, deputy.cell);
    // A reference to the tile, so the checks before and after the sheriff leaves read the same
    // cell as it changes hands.
    const Tile& tile = game.tile(deputy.cell.x, deputy.cell.y);
    EXPECT_EQ(tile.itemInside, &sheriff) << "so that a player who walks in meets the sheriff";
    ASSERT_TRUE(game.runUntil([&] { return sheriff.cell != deputy.cell; }, 60));
    // The deputy gets one more frame to claim the cell after the sheriff has left it.
    game.wait();
    EXPECT_EQ(tile.itemInside, &deputy);
}

TEST(SheriffEnemy, GoesOnJumpingAfterItsFifteenthDeputy) {
    const std::string wall(190, '#');
    const std::string gallery = '#' + std::string(188, '.') + '#';
    Playground game{{wall, gallery, "#r" + std::string(186, '.') + "1#", wall}, LEGEND};
    // Marks the deputies dead and counts what is dead in the active list. The caller adds this up
    // frame by frame, so the total holds only if a dead deputy is off the list before the next
    // count.
    const auto deputies = [&] {
        for (Deputy* deputy : game.all<Deputy>()) deputy->dead = true;  // out of the sheriff's way
        return std::ranges::count(game.level().activeArray, true, &Renderable::dead);
    };
    int made = 0;
    // The comma runs deputies() on every frame and then tests the sound. Seventeen jumps against
    // fifteen deputies show that the sheriff jumps on without leaving another.
    EXPECT_TRUE(game.runUntil([&] { return made += deputies(), heard(game, "worm_jump_out") == 17; }, 9000));
    EXPECT_EQ(made, 15);
}

TEST(Deputy, IsHarmlessUnderfootUntilItStandsUp) {
    Playground game{corridor("1."), LEGEND};
    const Deputy& deputy = game.level().addActive<Deputy>("SheriffEnemy", {2, 1}, Lawman::Type::Plain);
    game.hold(KeyCode::Right, 20);
    ASSERT_EQ(game.player().cell, deputy.cell);
    // The deputy turns deadly 110 frames after it was added, and the walk onto it took 20 of them.
    EXPECT_EQ(game.framesUntil([&] { return game.player().dead; }), 60 + 50 - 20);
}

// The sheriff walks in on the player who stands on the deputy, and the deputy stands up under the sheriff.
TEST(Deputy, StandsUpUnderWhatWalkedInOnItAndTakesItsCellOnceThatHasGone) {
    Playground game{corridor("s....1"), LEGEND};
    const Deputy& deputy = game.level().addActive<Deputy>("SheriffEnemy", {5, 1}, Lawman::Type::Plain);
    const auto& sheriff = game.first<SheriffEnemy>();
    game.checkRules();
    game.hold(KeyCode::Left, 3);
    ASSERT_TRUE(game.runUntil([&] { return game.player().dead; }, 200));
    ASSERT_EQ(sheriff.cell, deputy.cell);
    // The deputy must turn deadly while the sheriff still stands on it. Otherwise the checks below
    // would not show who holds a cell that two enemies share.
    ASSERT_TRUE(game.runUntil([&] { return deputy.deputyIsDeadly(); }, 60));
    ASSERT_EQ(sheriff.cell, deputy.cell) << "it stands up under the sheriff";
    ASSERT_TRUE(game.runUntil([&] { return sheriff.cell != deputy.cell; }, 200));
    game.wait();
    EXPECT_EQ(game.tile(deputy.cell.x, deputy.cell.y).itemInside, &deputy) << "so that a player who walks in meets it";
}

// From {2, 2}, 'b' breaks the line at x 3 to 5 up to the gap at x 6, 'g' breaks the five blocks
// around it, and 'y' breaks the next one alone.
TEST(BreakerEnemy, EachColourHasItsOwnReach) {
    for (const auto& [kind, broken] : {std::pair{'b', 3}, {'g', 5}, {'y', 1}}) {
        Playground game{{"##########",                          //
                         "#iii######",                          //
                         std::string("#i") + kind + "iii.i1#",  //
                         "##########"},
                        LEGEND};
        // The green one keeps this block, as it is one of its five.
        if (kind != 'g') game.tile(2, 1).ice()->removeBlock();  // or it would face up
        game.runUntil([&] { return breaking(game) > 0; }, 200);
        EXPECT_EQ(breaking(game), broken) << kind;
    }
}

TEST(BreakerEnemy, ZapsLastOnlyAsLongAsTheBlocksShatter) {
    Playground game{corridor("biiiii.1"), LEGEND};
    const auto zaps = [&] {
        return std::ranges::count_if(game.level().cast.children(),
                                     [](const auto& child) { return child->asClip()->className() == "Zap"; });
    };
    // Frame 45 is when the blow of 'b' lands in the table of the first test. There is then one zap
    // for each of the five blocks.
    game.wait(45);
    EXPECT_EQ(zaps(), 5);
    EXPECT_EQ(game.framesUntil([&] { return zaps() == 0; }), 12);
}

TEST(BreakerEnemy, TheYellowOneFlashesTheBlockTwiceFirst) {
    Playground game{corridor("yi1"), LEGEND};
    const auto flashes = [&] { return game.first<IceTile>().state() == IceTile::State::Flash; };
    EXPECT_EQ(game.framesUntil(flashes), 35);
    // Steps past the first flash, or the next wait would end at once. The flashes start on frames
    // 35 and 65, and 45 frames have gone by here.
    game.wait(10);
    EXPECT_EQ(game.framesUntil(flashes), 65 - 45);
    EXPECT_EQ(game.framesUntil([&] { return game.first<Enemy>().isMoving(); }), 103 - 65);
    EXPECT_EQ(heard(game, "squid_slap"), 3);
}

}  // namespace
}  // namespace gelatrix
