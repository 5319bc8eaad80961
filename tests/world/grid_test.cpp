/*
 * Checks the grid's distance fields and cell pickers, the camera's offset, and the parser that
 * turns a level's XML into layers, items, paths and pairs. Distances spread from the cells of
 * living players, which count as 1. The pickers draw at random, so their tests either leave a
 * single right answer or repeat the draw many times. The parser drops bad entries one by one, but
 * throws when the whole cannot be a level.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "support/playground.hpp"

namespace gelatrix {
namespace {

constexpr float X = UNREACHED;

TEST(DistanceFields, EachIsStoppedByItsOwnObstacles) {
    Playground game{{"1ei.m=.#."}, {{'e', "15"}, {'m', "metal_tile3"}}};
    // What stops one field merely costs another. Ice at 2 blocks Path, adds 2 instead of 1 in See
    // and nothing extra in Break. Jump leaves the obstacle itself unreached and adds 10 for the
    // cell beyond, so 2 becomes 12, and later 13 becomes 23 and then 33. The low wall at 5 lets
    // only Fly and Jump past, and the metal at 4 ends Underground.
    const std::pair<Field, std::vector<float>> expected[] = {
        {Field::Path, {1, 2, X, X, X, X, X, X, X}}, {Field::Jump, {1, 2, X, 12, 13, X, 23, X, 33}},
        {Field::See, {1, 2, 4, 5, 6, X, X, X, X}},  {Field::Break, {1, 2, 3, 4, 5, X, X, X, X}},
        {Field::Fly, {1, 2, 3, 4, 5, 6, 7, X, X}},  {Field::Underground, {1, 2, 3, 4, X, X, X, X, X}},
    };
    for (const auto& [field, row] : expected) {
        for (int x = 0; x < std::ssize(row); ++x)
            EXPECT_EQ(game.tile(x, 0).distance(field), row[x]) << static_cast<int>(field) << " at " << x;
    }
}

TEST(DistanceFields, ADeadPlayerSeedsNothing) {
    Playground game{{"1...2"}};
    game.player(1).die();
    game.wait();
    // Counted from player 2 in cell 4: 1, 2, 3, 4. A living player 1 next door would make it 2.
    EXPECT_EQ(game.tile(1, 0).distance(Field::Path), 4);
}

TEST(TileGrid, ThePickersGiveNothingWhenNoCellMatches) {
    Playground game{{"#1i#"}};
    EXPECT_EQ(game.level().tileGrid.getRandomTile(), &game.tile(2, 0));
    EXPECT_FALSE(game.level().tileGrid.getRandomEmptyTile());
}

TEST(TileGrid, BeyondAFramesSweepsAFloodWaitsAndAPickStillPassesItsTest) {
    Playground::Rows rows(100, std::string(50, '.') + std::string(50, '#'));
    rows[0][0] = '1';
    Playground game{rows};
    TileGrid& grid = game.level().tileGrid;
    for (int i = 0; i < 200; ++i) ASSERT_LT(grid.getRandomEmptyTile()->cell.x, 50);

    game.tile(1, 0).wall = true;
    grid.findPath();
    // The old distance still stands, for a grid of 100 by 100 is too large to be flooded again in
    // the same frame. One frame later the way round the new wall counts: from 1, the steps down,
    // right, right and up give 5.
    EXPECT_EQ(game.tile(2, 0).distance(Field::Path), 3);
    game.wait();
    EXPECT_EQ(game.tile(2, 0).distance(Field::Path), 5);
}

TEST(Camera, FollowsWithinTheBorderCentresASmallOneAndShakesOut) {
    Camera camera;
    camera.border = {36, 0, 1080, 540};
    const auto settleOn = [&](double x) {
        for (int i = 0; i < 60; ++i) camera.update(Point{x, 100});
        return camera.offset;
    };
    // The border runs from 36 to 1116 and is 540 high in a view of 550, so y settles at (550 -
    // 540) / 2 = 5, and x stops where an edge of the border meets the edge of the view.
    EXPECT_EQ(settleOn(50), (Point{-36, 5}));
    EXPECT_EQ(settleOn(1100), (Point{550 - 1116, 5}));
    EXPECT_NEAR(settleOn(600).x, 275 - 600, 0.01);

    camera.screenShake({4, 4});
    camera.update(Point{600, 100});
    EXPECT_DOUBLE_EQ(camera.offset.y, 5 + 3.2);
    EXPECT_EQ(settleOn(600).y, 5);
}

TEST(LevelDocument, ReadsRunsCodesAndItemsAndSkipsWhatIsBad) {
    const auto level = LevelDocument::parse(R"(<level w="3" h="2">
        <t> 33, x:0, x:y, 0:2,
            96 , pipe1 : 99999999999 </t><a>95:4</a>
        <i>1,1,1|apple, 2 ,0|apple,3,0|apple,a,0|apple,-1,0|apple</i><b>31,0,0</b>
        <path x="1" y="1" pts="[1,1]>[2,1]"/><path x="1" y="1" pts="[1,1]>[9,1]"/>
        <conn sx="0" sy="0" mx="7" my="0"/><signText x="0" y="0">hello</signText></level>)");
    // Three by two makes six cells, so the huge run of pipe1 is cut off after its second.
    EXPECT_THAT(level.artLayers[0], testing::ElementsAre("landTile", "", "", "", "pipe1", "pipe1"));
    EXPECT_THAT(level.artLayers[1], testing::ElementsAre("Snowman", "Snowman", "Snowman"));
    ASSERT_EQ(level.items.size(), 3U);
    EXPECT_EQ(level.items[1].cell, (Cell{2, 0}));
    EXPECT_EQ(level.items[2].code, "31");
    EXPECT_EQ(level.paths.size(), 1U);
    EXPECT_TRUE(level.pairs.empty());
}

TEST(LevelDocument, KeepsAMothershipAnywhereAndABordersFarCornerBeyondTheGrid) {
    const auto level = LevelDocument::parse(R"(<level w="3" h="2"><t>0:6</t>
        <i>border_tl,9,0|border_tl,0,0|border_br,-1,1|border_br,4,9|border_br,300,1|mothership,9,-9|mothership,x</i>
        <b>1,0,0</b></level>)");
    std::vector<std::pair<std::string, Cell>> items;
    for (const auto& [code, cell] : level.items) items.emplace_back(code, cell);
    EXPECT_THAT(items, testing::ElementsAre(std::pair{"border_tl", Cell{0, 0}}, std::pair{"border_br", Cell{4, 9}},
                                            std::pair{"border_br", Cell{LevelDocument::MAX_SIDE, 1}},
                                            testing::Key("mothership"), testing::Key("mothership"), testing::Key("1")));
}

TEST(LevelDocument, RefusesWhatCannotBeALevel) {
    for (const char* xml : {"", "level", "<map w='1' h='1'><t>0</t></map>", "<level h='1'><t>0</t></level>",
                            "<level w='0' h='1'><t>0</t></level>", "<level w='257' h='1'><t>0:257</t></level>",
                            "<level w='2' h='2'><t>0:3</t></level>", "<level w='2' h='2'><t>0:4</t></level>",
                            "<level w='2' h='2'><t>0:4</t><i>2,0,0|1,2,0|player3,1,1</i></level>"}) {
        // In the last of these, player 1's start at (2,0) lies off the 2 by 2 grid and is dropped,
        // which leaves players 2 and 3 without a player 1.
        EXPECT_THROW(LevelDocument::parse(xml), std::runtime_error) << xml;
    }
}

// Only a start on the grid counts, so the one that is dropped for lying off it is no second start.
TEST(LevelDocument, RefusesASecondStartForAPlayerInEitherList) {
    const auto parse = [](const std::string& items) {
        return LevelDocument::parse("<level w='2' h='2'><t>0:4</t>" + items + "</level>");
    };
    for (const auto& [items, player] : {std::pair{"<i>1,0,0|1,1,0</i>", 1},
                                        {"<i>1,0,0|2,0,1</i><b>2,1,1</b>", 2},
                                        {"<i>player4,0,0|1,1,0|player4,0,0</i>", 4}}) {
        EXPECT_THAT([&] { parse(items); }, testing::ThrowsMessage<std::runtime_error>(testing::StrEq(
                                               fmt::format("it has more than one start for player {}", player))))
            << items;
    }
    EXPECT_EQ(parse("<i>1,5,0|1,1,0|2,0,0|player3,0,1|player4,1,1</i>").items.size(), 4U);
}

}  // namespace
}  // namespace gelatrix
