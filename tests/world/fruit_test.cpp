/*
 * Runs fruit through small levels to check how it is taken, how ice freezes and frees it, and how
 * the moving kinds flee, burrow, fly, split or melt blocks. Many tests first call awaitFruit,
 * since a fruit is not visible from the start, and then count frames until a label or a cell is
 * reached. Walls in the rows cut off the other ways, so that a cell number is enough to tell what
 * the fruit did. A few tests add a fruit by hand instead, and must then call appear themselves.
 */
#include <gmock/gmock.h>

#include "support/playground.hpp"
#include "world/fruit/deadly_collectible.hpp"
#include "world/fruit/ice_melting_collectible.hpp"
#include "world/fruit/splitting_collectible.hpp"
#include "world/fruit/turn_right_walking_collectible.hpp"
#include "world/ice_tile.hpp"

namespace gelatrix {
namespace {

using testing::Contains;

// Runs until the level's one fruit has appeared.
Collectible& awaitFruit(Playground& game) {
    Collectible& fruit = game.first<Collectible>();
    EXPECT_TRUE(game.runUntil([&] { return fruit.visible; }, 30));
    return fruit;
}

int framesUntilLabel(Playground& game, const Clip& clip, std::string_view label) {
    return game.framesUntil([&] { return clip.currentLabel() == label; });
}

TEST(Fruit, GoesToThePlayerWhoStartsIntoItsCellAndThenBursts) {
    Playground game{{"#1a.a#"}};
    const Collectible& apple = awaitFruit(game);
    game.wait(30);
    game.hold(KeyCode::Right, 4);
    // Points and sound come as soon as the player sets off into the cell, while x is still short
    // of it; the burst then takes 15 frames to vanish.
    EXPECT_EQ(game.player().score.value(), 50);
    EXPECT_LT(game.player().x, apple.cell.anchor().x);
    EXPECT_THAT(game.sounds, Contains("pick_up_fruit"));
    EXPECT_EQ(game.framesUntil([&] { return !apple.visible; }), 15);
}

TEST(Fruit, IsFrozenUnderIceUntilTheBreakClears) {
    Playground game{{"#1A#"}, {{'A', "apple 31"}}};
    const Collectible& apple = awaitFruit(game);
    game.wait(30);
    EXPECT_EQ(apple.currentLabel(), "Shadow");
    EXPECT_EQ(game.first<IceTile>().currentLabel(), "ItemInside");
    game.first<IceTile>().breakBlock();
    // Breaking the block does not free the fruit at once: it is back to Normal only 23 frames
    // later.
    EXPECT_EQ(framesUntilLabel(game, apple, "Normal"), 23);
}

TEST(CactusFruit, TakeTurnsToBristleKillWhileTheyDoAndAreCalmedByIce) {
    Playground game{{"#c1c#"}, {{'c', "cactusfruit"}}};
    const auto cacti = game.all<DeadlyCollectible>();
    // The second cactus goes first, at 180, and the first follows 30 frames later, at 210.
    EXPECT_EQ(framesUntilLabel(game, *cacti[1], "SpikesOut"), 180);
    EXPECT_EQ(framesUntilLabel(game, *cacti[0], "SpikesOut"), 30);
    // The label alone does not settle whether the cactus kills yet, so isDeadly is awaited as
    // well.
    game.runUntil([&] { return cacti[0]->isDeadly(); }, 60);

    IceTile::lay(game.level(), cacti[1]->cell, IceTile::State::Static);
    game.hold(KeyCode::Left, 4);
    EXPECT_FALSE(cacti[1]->isDeadly());
    EXPECT_TRUE(game.player().dead);
    // A bristling cactus kills instead of being picked.
    EXPECT_FALSE(cacti[0]->collected);
}

TEST(Cherries, TeleportToAnOpenLowCellUnlessIceHoldsThem) {
    Playground game{{"#1#c#t#.#"}, {{'c', "12"}, {'t', "tile_tall"}}};
    const Collectible& cherries = awaitFruit(game);
    EXPECT_EQ(framesUntilLabel(game, cherries, "TeleportOut"), 201);
    // Cell 7 is the one place left to go: 5 is tall, 1 holds the player, 3 is where the cherries
    // are, and the rest are walls.
    EXPECT_EQ(game.framesUntil([&] { return cherries.cell.x == 7; }), 96);
    EXPECT_EQ(game.tile(7, 0).collectibleInside, &cherries);
    EXPECT_FALSE(game.tile(3, 0).collectibleInside);

    IceTile::lay(game.level(), cherries.cell, IceTile::State::Static);
    // 700 frames are more than twice the 201 + 96 that the first trip took, and cell 3 is open
    // again.
    EXPECT_FALSE(game.runUntil([&] { return cherries.cell.x != 7; }, 700));
}

TEST(ScaredFruit, FleeAtTheirOwnPace) {
    for (const auto& [code, framesACell] : {std::pair{"8", 18}, {"avocado", 8}, {"10", 6}, {"dragonfruit", 8}}) {
        Playground game{{"#1.f......#"}, {{'f', code}}};
        const Collectible& fruit = awaitFruit(game);
        game.runUntil([&] { return fruit.cell.x == 6; }, 200);
        // Timed from the change to cell 6 until the change to cell 7, so the fruit's first start
        // is left out.
        EXPECT_EQ(game.framesUntil([&] { return fruit.cell.x == 7; }), framesACell) << code;
    }
}

TEST(DragonFruit, CrossesLowWallsAndIce) {
    Playground game{{"#1f=i.#"}, {{'f', "dragonfruit"}}};
    const Collectible& fruit = awaitFruit(game);
    EXPECT_TRUE(game.runUntil([&] { return fruit.cell.x == 5; }, 100));
}

TEST(DragonFruit, IsOutOfReachOnFoot) {
    Playground cornered{{"#1f#"}, {{'f', "dragonfruit"}}};
    EXPECT_FALSE(cornered.runUntil([&] { return cornered.player().score.value() > 0; }, 200));
}

// Walled off from the players, two that face each other in the air part: neither waits for the other to give way.
TEST(DragonFruit, TurnsFromTheCellOfAnotherInTheAir) {
    Playground game{{"######",  //
                     "#ff..#",  //
                     "######",  //
                     "#1####"},
                    {{'f', "dragonfruit"}}};
    awaitFruit(game);
    const Collectible& second = *game.all<Collectible>().at(1);
    EXPECT_TRUE(game.runUntil([&] { return second.cell.x == 4; }, 300));
}

TEST(Blueberry, SplitsUntilThereAreMoreThanEightAndLeavesTheListWhenTaken) {
    // Walls at (1,0), (0,1) and (1,1) shut the player into the corner, so no berry is taken while
    // they are counted.
    Playground::Rows field(12, std::string(14, '.'));
    field[0] = "1#" + field[0].substr(2);
    field[1] = "##" + field[1].substr(2);
    field[6][7] = 'b';
    Playground game{field, {{'b', "blueberry"}}};
    const auto berries = [&] { return game.count<SplittingCollectible>(); };
    ASSERT_TRUE(game.runUntil([&] { return berries() > 8; }, 4000));
    // The count may still rise after it has passed eight, so it is read 100 frames later and must
    // then hold for 600.
    game.wait(100);
    const int most = berries();
    game.wait(600);
    EXPECT_EQ(berries(), most);

    game.first<Collectible>().collect(game.player());
    game.wait(18);
    EXPECT_EQ(berries(), most - 1);
}

TEST(Carrot, BurrowsAfterNineStepsAndCannotBeCaughtUntilItIsUp) {
    Playground game{{"#1#c.............#"}, {{'c', "carrot"}}};
    const Collectible& carrot = awaitFruit(game);
    game.runUntil([&] { return carrot.cell.x == 4; }, 100);
    EXPECT_EQ(game.framesUntil([&] { return carrot.cell.x == 5; }), 20 + 1);  // it rests a frame in each cell
    framesUntilLabel(game, carrot, "Under");
    EXPECT_EQ(carrot.cell.x, 3 + 9);
    game.wait(30);
    // Six pixels towards the carrot from the next cell, the player is near enough for a catch as
    // soon as one is allowed. The carrot stays under for 30 + 270 = 300 frames.
    game.player().placeOn(carrot.cell.step(Direction::Left));
    game.player().x += 6;
    EXPECT_EQ(framesUntilLabel(game, carrot, "Out"), 270);
    EXPECT_FALSE(carrot.collected);
    EXPECT_TRUE(game.runUntil([&] { return carrot.collected; }, 40));
}

TEST(Chilli, MeltsItsWayThroughIce) {
    Playground game{{"#1#ci.#"}, {{'c', "chilli"}}};
    const Collectible& chilli = awaitFruit(game);
    EXPECT_TRUE(game.runUntil([&] { return chilli.cell.x == 5; }, 100));
    EXPECT_EQ(game.count<IceTile>(), 0);
}

// A shown fruit in the block keeps the chilli at rest, so that it tries the block again and again while the block
// melts; goo stops the melt after each try, and the block ends only after sixteen of them. A block that melts slowly
// already is hurried, and heard once; so is one on a flame pad, which asks it to melt slowly on every frame.
TEST(Chilli, MeltsABlockThatHoldsAShownFruitWithOneSound) {
    enum class Before { Rest, Goo, SlowMelt, FlamePad };
    for (const Before before : {Before::Rest, Before::Goo, Before::SlowMelt, Before::FlamePad}) {
        Playground game{{"#1#.A#"}, {{'A', before == Before::FlamePad ? "apple 31 29" : "apple 31"}}};
        IceTile& block = game.first<IceTile>();
        if (before == Before::Goo) {
            block.gooCover();
            ASSERT_TRUE(game.runUntil([&] { return block.currentLabel() == "GooItemInside"; }, 100));
        }
        if (before == Before::SlowMelt) block.meltBlock();
        auto& chilli = game.level().addActive<IceMeltingCollectible>("CollectibleChilli", {3, 0});
        // The chilli is added only after the block has been prepared, so that the goo or the slow
        // melt is in place before its first try.
        chilli.appear();
        ASSERT_GT(game.framesUntil([&] { return std::ranges::count(game.sounds, "chilli_melt") > 0; }, 60), 0);
        // Counted from the first sound to the end of the block: 16 frames for a quick melt, more
        // with goo, and fewer when a slow melt has already gone part of the way.
        const int melted = game.framesUntil([&] { return game.count<IceTile>() == 0; }, 60);
        if (before == Before::Goo) EXPECT_GT(melted, 16);
        else if (before == Before::SlowMelt) EXPECT_LT(melted, 16) << "a slow melt is hurried";
        else EXPECT_EQ(melted, 16) << "a flame pad does not slow a quick melt down: " << static_cast<int>(before);
        game.wait(30);
        EXPECT_EQ(std::ranges::count(game.sounds, "chilli_melt"), 1) << static_cast<int>(before);
        EXPECT_EQ(chilli.cell.x, 3);
    }
}

TEST(Chilli, StopsARay) {
    Playground line{{"1", ".", ".", "c"}, {{'c', "chilli"}}};
    awaitFruit(line);
    line.hold(KeyCode::Space, 14);
    EXPECT_FALSE(line.first<Collectible>().getTileUnderneath().ice());
}

TEST(Coffee, HidesInIceUntilTheBlockIsGone) {
    Playground game{{"#1ic...#"}, {{'c', "coffee"}}};
    const Collectible& coffee = awaitFruit(game);
    EXPECT_GT(framesUntilLabel(game, coffee, "Shadow"), 0);
    EXPECT_THAT(game.sounds, Contains("coffee_drill"));
    game.wait(100);
    // The coffee starts at 3 and hides in the block at 2, on the player's side; once the block is
    // broken it comes out again and runs to 4.
    EXPECT_EQ(coffee.cell.x, 2);
    EXPECT_FALSE(coffee.collected);
    game.first<IceTile>().quickBreakBlock();
    EXPECT_TRUE(game.runUntil([&] { return coffee.cell.x == 4; }, 60));
}

TEST(Pineapple, FliesOverOneObstacleAfterAnotherButNeverOntoATallCell) {
    Playground game{{"#.t=.=.i.p#1#"}, {{'p', "11"}, {'t', "tile_tall"}}};
    const Collectible& pineapple = awaitFruit(game);
    // The wait is for an exact x and not for the cell, so that the flight is over. From 9 the
    // pineapple hops over the ice at 7 and the low wall at 5. The next hop, over 3, would end on
    // the tall cell 2, so cells 4 to 9 are its whole range.
    EXPECT_TRUE(game.runUntil([&] { return pineapple.x == 4 * TILE_SIZE; }, 300));
    EXPECT_THAT(game.sounds, Contains("pineapple"));
    EXPECT_FALSE(game.runUntil([&] { return pineapple.cell.x < 4 || pineapple.cell.x > 9; }, 1000));
}

TEST(ClockwiseFruit, CirclesARoom) {
    Playground game{{"...#1", "...##", "...#a"}};
    auto& fruit = game.level().addActive<TurnRightWalkingCollectible>("CollectibleLemon", {0, 2});
    fruit.appear();
    // From the bottom left, this order of corners is clockwise; a fruit going the other way would
    // come to (2,2) first.
    for (const Cell corner : {Cell{0, 0}, {2, 0}, {2, 2}, {0, 2}})
        EXPECT_TRUE(game.runUntil([&] { return fruit.cell == corner; }, 70));
}

}  // namespace
}  // namespace gelatrix
