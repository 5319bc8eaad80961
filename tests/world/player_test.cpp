/*
 * Runs players and ice on small text grids and pins their timing to the frame. Each test presses
 * keys, lets the Playground advance, then reads cells, labels and sounds. Cells count from 0, and
 * each frame count starts where the previous wait or check stopped, so sums such as 13 - 3 take
 * off frames already spent.
 */
#include <gmock/gmock.h>

#include "support/playground.hpp"
#include "util/padora.hpp"
#include "world/controller.hpp"
#include "world/ice_tile.hpp"

namespace gelatrix {
namespace {

using testing::ElementsAre;

TEST(Player, TurnsAtOnceStepsOnTheThirdFrameAndTakesSixFramesACell) {
    Playground game{{"#1...#"}};
    game.hold(KeyCode::Right, 2);
    EXPECT_EQ(game.player().currentLabel(), "RightStand");
    game.wait();
    EXPECT_EQ(game.player().cell.x, 1);

    // The step starts on the third frame of this hold. The player gives up its old cell and claims
    // the next one at that moment, with five of the six frames still to go.
    game.hold(KeyCode::Right, 3);
    EXPECT_EQ(game.tile(2, 0).player(), &game.player());
    EXPECT_FALSE(game.tile(1, 0).itemInside);
    EXPECT_EQ(game.framesUntil([&] { return !game.player().isMoving(); }), 5);
    EXPECT_EQ(game.player().x, 90);
}

TEST(Player, EachKeySetMovesItsOwnPlayerAndLeftBeatsUp) {
    Playground game{{".....",  //
                     ".1.2."}};
    for (const KeyCode key : {KeyCode::Up, KeyCode::Left, KeyCode::W}) game.stage().pressKey(key);
    game.wait(30);
    // Left wins even against the edge of the grid: Up is still held and the cell above is free.
    EXPECT_EQ(game.player(1).cell, (Cell{0, 1}));
    EXPECT_EQ(game.player(2).cell, (Cell{3, 0}));
}

TEST(Player, APhonePlayerWithoutAPhoneHoldsNoKey) {
    Playground game{{".1."}};
    Controller::instance().playerInfoList[0].keyMap = PlayerInfo::PHONE;
    Padora::instance().LEFT[0] = true;
    game.hold(KeyCode::Left, 10);
    EXPECT_EQ(game.player().cell.x, 1);
}

TEST(Player, TwoPlayersCannotWalkOutOfTheirSharedView) {
    // At six frames a cell, 200 frames would be enough to take both to the ends of the row, 39
    // cells apart.
    Playground game{{std::string(19, '.') + "12" + std::string(19, '.')}};
    game.stage().pressKey(KeyCode::D);
    game.hold(KeyCode::Left, 200);
    EXPECT_THAT(game.player(2).cell.x - game.player(1).cell.x, testing::AllOf(testing::Ge(14), testing::Le(16)));
}

TEST(Player, DiesByWalkingIntoAnEnemyAndLiesWhereItStood) {
    Playground game{{"#1e#"}, {{'e', "15"}}};
    game.first<Walker>().moveSpeed = 0;
    game.first<Walker>().moveDirection = Direction::Right;
    game.first<Walker>().x -= 1;
    game.hold(KeyCode::Right, 10);
    EXPECT_TRUE(game.player().dead);
    EXPECT_EQ(game.player().x, 54);
    // The death comes on the third of the ten held frames, so seven of the 82 have already passed.
    EXPECT_EQ(game.framesUntil([&] { return game.player().below; }), 82 - 7);
}

TEST(IceRay, LaysABlockEveryThirdFrameUpToTheWallAndBreaksTheWholeRun) {
    Playground game{{"#1.....#"}};
    game.stage().pressKey(KeyCode::Right);
    game.hold(KeyCode::Space);
    game.stage().releaseKey(KeyCode::Right);
    EXPECT_EQ(game.framesUntil([&] { return game.count<IceTile>() == 1; }), 3);
    EXPECT_EQ(game.framesUntil([&] { return game.player().currentLabel() != "RightShoot"; }), 13 - 3);
    // Blocks come on frames 3, 6, 9, 12 and 15, so the fifth is laid two frames after the shooting
    // pose ends on 13.
    EXPECT_EQ(game.framesUntil([&] { return game.count<IceTile>() == 5; }), 2);

    game.hold(KeyCode::Space);
    EXPECT_EQ(game.framesUntil([&] { return game.player().currentLabel() == "DownStand"; }), 16);
    // The break reaches the fifth block on frame 15, and that block then needs 29 frames to go.
    EXPECT_EQ(game.framesUntil([&] { return game.count<IceTile>() == 0; }), 15 + 29 - 16);
    EXPECT_THAT(game.sounds, ElementsAre("ice_wall", "ice_wall_destroy", "icecream_kick"));
}

TEST(IceRay, AHeldKeyFiresOnceAndAWallSpoilsNoLaterShot) {
    Playground game{{"1i.i"}};
    game.hold(KeyCode::Space, 2);  // facing the edge of the grid
    game.hold(KeyCode::Right, 5);
    game.hold(KeyCode::Space, 1);
    EXPECT_EQ(game.player().currentLabel(), "RightBreak");
    game.hold(KeyCode::Space, 100);
    // The break stopped at the gap in column 2, so the far block stands. A second shot from the
    // held key would lay ice in the gap.
    EXPECT_EQ(game.count<IceTile>(), 1);
}

TEST(IceRay, BreaksGooOnlyFromRightBesideIt) {
    Playground game{{"1", "i", "i"}};
    for (IceTile* block : game.all<IceTile>()) block->gooCover();
    game.hold(KeyCode::Space, 60);
    EXPECT_FALSE(game.tile(0, 1).ice());
    EXPECT_EQ(game.tile(0, 2).ice()->currentLabel(), "GooStatic");
}

TEST(IceTile, FreesItsCellAfterEachWayOfGoingWhateverShinesOnIt) {
    const std::pair<std::function<void(IceTile&)>, int> ways[] = {{[](IceTile& block) { block.breakBlock(); }, 29},
                                                                  {&IceTile::quickBreakBlock, 12},
                                                                  {&IceTile::meltBlock, 46},
                                                                  {&IceTile::quickMeltBlock, 16}};
    for (const auto& [start, frames] : ways) {
        Playground game{{"1i."}};
        start(game.first<IceTile>());
        game.first<IceTile>().shine();
        EXPECT_EQ(game.framesUntil([&] { return !game.tile(1, 0).itemInside; }), frames);
        // The way to column 2 leads through the freed cell, and 3 counts the cells at both ends.
        EXPECT_EQ(game.tile(2, 0).distance(Field::Path), 3);
    }
}

TEST(IceTile, GooCreepsToANeighbourInSixtyFramesUnlessItIsBreaking) {
    Playground game{{"1.iii"}};
    game.tile(3, 0).ice()->gooCover();
    game.wait(50);
    game.tile(2, 0).ice()->breakBlock();
    // Goo has now had 50 + 10 frames. The block in column 2 can still be asked about below, since
    // a break lasts 29.
    EXPECT_EQ(game.framesUntil([&] { return game.tile(4, 0).ice()->coveredByGoo; }), 10);
    EXPECT_FALSE(game.tile(2, 0).ice()->coveredByGoo);
}

}  // namespace
}  // namespace gelatrix
