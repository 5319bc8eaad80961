/*
 * Puts each class of the scenery table alone on an empty level and compares its picture with the
 * cells that it blocks. One Driver serves a whole test and starts a new level for each piece, so a
 * piece and its tiles must be read before the next one is placed. Pictures are judged by the alpha
 * in the top byte of their pixels.
 */
#include "world/scenery.hpp"

#include <gtest/gtest.h>

#include "support/playground.hpp"

namespace gelatrix {
namespace {

constexpr Cell MIDDLE{2, 3};

// The piece alone, on a grid with room for any footprint.
Renderable& place(Driver& game, const std::string& className) {
    // The art layer is a row-major list of class names, empty but for one entry: MIDDLE is at 3 *
    // 12 + 2 = 38. The reference returned points into the running level and dies with it at the
    // next call.
    LevelDocument level{12, 7};
    level.artLayers[0].resize(static_cast<std::size_t>(level.width) * level.height);
    level.artLayers[0][MIDDLE.y * level.width + MIDDLE.x] = className;
    game.start(level);
    const auto& list = game.level().starfields.empty() ? game.level().staticArray : game.level().starfields;
    return *list.at(0);
}

// How much of a cell a picture covers, as a player sees a cell: down to its lower edge.
double coverage(const Surface& picture, Cell offset) {
    // Samples the centre of each pixel and counts those with an alpha above 200, so soft shadows
    // and thin edges do not count as cover.
    int covered = 0;
    for (int x = 0; x < TILE_SIZE; ++x) {
        for (int y = 0; y < TILE_SIZE; ++y)
            covered += picture.pixelAt(offset.corner() + Point{x + 0.5, y + 0.5}) >> 24 > 200;
    }
    return covered / static_cast<double>(TILE_SIZE * TILE_SIZE);
}

TEST(Scenery, EveryClassHasAPictureOfItsOwn) {
    Driver game;
    std::map<std::string, std::string> classByPicture;
    for (const std::string& name : tabledScenery()) {
        ASSERT_TRUE(game.platform().art.has(name)) << name;
        const auto [twin, isNew] = classByPicture.emplace(Surface::of(place(game, name)).encodePng(), name);
        EXPECT_TRUE(isNew) << name << " looks just like " << twin->second;
    }
    // This pins the size of the table too: a class added to it or taken away changes the number.
    EXPECT_EQ(classByPicture.size(), 369U);
}

// Tall things may hide some of the cells behind and beside them, but nothing reaches in front of its footprint.
TEST(Scenery, SolidPiecesCoverTheCellsThatTheyBlockAndNoneBelow) {
    Driver game;
    for (const std::string& name : tabledScenery()) {
        // Pieces that leave their own cell free, such as floors, have no footprint to check.
        if (!place(game, name).getTileUnderneath().itemInside) continue;
        Surface picture({0, 0, 12 * TILE_SIZE, 7 * TILE_SIZE});
        picture.paint([&](const Painter& painter) {
            for (const auto& piece : game.level().staticArray) piece->render(painter);
        });

        // The lowest blocked row must be known before any cell can be judged, hence two passes
        // over the grid.
        int lowestRow = 0;
        for (const Tile& tile : game.level().tileGrid.list) {
            if (tile.isEmpty()) continue;
            lowestRow = std::max(lowestRow, tile.cell.y);
            EXPECT_GT(coverage(picture, tile.cell), 0.25)
                << name << " leaves " << tile.cell.x << "," << tile.cell.y << " bare";
        }
        for (const Tile& tile : game.level().tileGrid.list) {
            // For a piece that blocks rows 3 and 4, row 5 may be covered by 5 percent and a free
            // cell in row 4 by 30, while the rows above may be hidden altogether.
            const double allowed = tile.cell.y > lowestRow                      ? 0.05
                                   : tile.cell.y == lowestRow && tile.isEmpty() ? 0.3
                                                                                : 1;
            EXPECT_LE(coverage(picture, tile.cell), allowed) << name << " hides " << tile.cell.x << "," << tile.cell.y;
        }
    }
}

TEST(Scenery, TheColourKeyMakesNoHoleInAFloorPiece) {
    Driver game;
    for (const std::string& name : tabledScenery()) {
        if (!place(game, name).below || name.starts_with("metal_tile")) continue;
        const auto inked = [](const Surface& look) {
            // The first 24 shifts the alpha down and the second is the threshold. A hole cut by
            // the colour key would lower the count of the prepared picture below that of the raw
            // art.
            return std::ranges::count_if(look.pixels()->data(), [](std::uint32_t pixel) { return pixel >> 24 > 24; });
        };
        EXPECT_NEAR(inked(game.level().stills.look(name, true)), inked(Surface::of(*game.platform().art.make(name))), 4)
            << name;
    }
}

TEST(Scenery, FootprintsAndTallCellsFollowTheTable) {
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        // '#' is a tall wall, '=' a low one and '^' a tall cell that can be walked; the piece stands on the fourth
        // row's third.
        {"FourRed", {".....", ".....", ".....", "..==.", "..==."}},
        {"silo", {".....", ".....", ".....", "..##.", "..##."}},
        {"palmtree1", {".....", ".....", ".....", ".^#..", "....."}},
        {"fence8", {".....", "..#..", "..#..", "..#..", "....."}},
        {"ufo_obj9", {".....", "...=.", "...=.", "...=.", "....."}},
        {"landTile", {".....", ".....", ".....", ".....", "....."}},
    };
    Driver game;
    for (const auto& [name, expected] : cases) {
        place(game, name);
        std::vector<std::string> rows(5);
        for (int i = 0; i < 25; ++i) {
            const Tile& tile = game.level().tileGrid.getTile({i % 5, i / 5});
            // Wall adds 2 and tall adds 1, so a low wall gives index 2, '=', and a tall cell
            // without a wall gives 1, '^'. The walk covers the top left 5 by 5 cells, where i = 17
            // is MIDDLE.
            rows[i / 5] += ".^=#"[2 * tile.wall + tile.tall];
        }
        EXPECT_EQ(rows, expected) << name;
    }
}

}  // namespace
}  // namespace gelatrix
