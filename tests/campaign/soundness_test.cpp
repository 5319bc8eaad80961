/*
 * Checks the campaign's levels as data, without playing them to the end: that what a plan names
 * gets built, that the maze is closed and within reach, that creatures, fruit and ice start on
 * fitting cells, that paths are walkable and that nobody dies at once. The fixture holds both the
 * plan, in `document`, and a running two-player game built from it, and many tests compare the
 * two. Reach is found by spread(), which floods the grid by the rules for walking or for flying
 * that its callers pass in. Tests that try several seeds restart the game, so they fetch the level
 * and its grid anew each time.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <pugixml.hpp>
#include <set>

#include "driver/driver.hpp"
#include "game/brimora_game.hpp"
#include "solver/cell_map.hpp"
#include "support/test_platform.hpp"
#include "world/floors/telepad.hpp"
#include "world/fruit/collectible.hpp"
#include "world/items.hpp"
#include "world/level.hpp"
#include "world/player/player.hpp"
#include "world/setpieces/cannon.hpp"

namespace gelatrix {
namespace {

std::string text(Cell cell) {
    return fmt::format("{},{}", cell.x, cell.y);
}

// The cells that can be reached from `starts`, where `next` offers the cells one move away.
CellMap<char> spread(TileGrid& grid, std::vector<Cell> open,
                     const std::function<void(const Tile&, std::vector<Cell>&)>& next) {
    CellMap<char> reached(grid, false);
    while (!open.empty()) {
        const Cell cell = open.back();
        open.pop_back();
        // `next` may offer cells outside the grid or offer one twice. The bounds are tested before
        // the map is indexed, and the exchange marks a cell as it tests it, so each is expanded
        // once and loops, such as a pair of telepads, come to an end.
        if (grid.contains(cell) && !std::exchange(reached[cell], true)) next(grid.getTile(cell), open);
    }
    return reached;
}

struct ShippedLevel : testing::TestWithParam<int> {
    Driver game;
    const LevelDocument document = Levels::getLevel(GetParam());

    ShippedLevel() {
        // Set before the start, so that the level is built with both players in it.
        game.players = 2;
        game.start(GetParam());
    }

    TileGrid& grid() { return game.level().tileGrid; }
    // Two diagonal neighbours cover all four sides: for the cell 0,5 the upper left one is -1,4,
    // outside the grid.
    bool isOnTheEdge(Cell cell) { return !grid().contains(cell + Cell{-1, -1}) || !grid().contains(cell + Cell{1, 1}); }
    // Ice and walkers leave a tile open, while other items bar it.
    static bool isFloor(const Tile& tile) { return !tile.wall && (!tile.itemInside || tile.ice() || tile.walker()); }

    CellMap<char> withinReachOnFoot(std::vector<Cell> starts) {
        return spread(grid(), std::move(starts), [&](const Tile& tile, std::vector<Cell>& open) {
            if (tile.telepad) open.push_back(tile.telepad->otherTile().cell);
            for (const Direction way : DIRECTIONS) {
                // A cannon's middle is two cells from the floor on any side.
                const auto isMiddle = [&](Cell cell) { return grid().getTile(cell + Cell{-1, -1}).occupant<Cannon>(); };
                // A cannon is crossed in two moves, onto its middle and off again. With the middle
                // at x = 4, the way leads from 2 to 4 to 6, provided that 6 is floor.
                const Cell beyond = tile.cell.step(way, 2);
                if (isMiddle(beyond) || (isMiddle(tile.cell) && isFloor(grid().getTile(beyond))))
                    open.push_back(beyond);
                const Tile& next = grid().getTile(tile.cell.step(way));
                if (isFloor(next) && !next.invisibleTile) open.push_back(next.cell);
            }
        });
    }

    CellMap<char> withinFlight(std::vector<Cell> starts) {
        return spread(grid(), std::move(starts), [&](const Tile& tile, std::vector<Cell>& open) {
            for (const Direction way : DIRECTIONS) {
                // Only a wall that is also tall stops a flight; low walls and items are flown
                // over.
                if (const Tile& next = grid().getTile(tile.cell.step(way)); !next.wall || !next.tall)
                    open.push_back(next.cell);
            }
        });
    }

    // On foot, or by getting out of a ship.
    CellMap<char> withinReachOf(const Player& player) {
        const CellMap<char> onFoot = withinReachOnFoot({player.cell});
        std::vector<Cell> ships;
        for (const auto& [code, cell] : document.items) {
            // A ship counts only if the player can walk to it. If there is none, the flight starts
            // nowhere and the result is what is reached on foot.
            if (code == "alien_ship" && onFoot[cell]) ships.push_back(cell);
        }
        CellMap<char> reached = withinFlight(ships);
        for (const Tile& tile : grid().list) reached[tile.cell] |= onFoot[tile.cell];
        return reached;
    }
};

TEST_P(ShippedLevel, NamesNothingThatTheLoaderSkips) {
    for (const auto& [code, cell] : document.items) {
        EXPECT_TRUE(isItemCode(code) && (!code.starts_with("metal_tile") || game.platform().art.has(code))) << code;
    }
    std::set<std::string> placed;
    // Art may end up in any of these three lists, so a name is missing only if none of them has
    // it.
    for (const auto* list : {&game.level().staticArray, &game.level().activeArray, &game.level().starfields}) {
        for (const auto& object : *list) placed.insert(object->className());
    }
    for (const auto& layer : document.artLayers) {
        for (const std::string& name : layer) EXPECT_TRUE(name.empty() || placed.contains(name)) << name;
    }

    pugi::xml_document xml;
    xml.load_file((SOURCE_FOLDER / fmt::format("levels/level-{:02}.xml", GetParam())).c_str());
    // Counted afresh in the XML, so that a path dropped in reading the plan is noticed.
    EXPECT_EQ(document.paths.size(), xml.select_nodes("//path").size());
    EXPECT_EQ(std::ranges::count(document.items, "telepad", &LevelDocument::Item::code),
              std::ssize(game.level().telepadList))
        << "a telepad has no partner";
}

TEST_P(ShippedLevel, HasTwoToFiveWavesAndNothingInAWall) {
    std::set<int> waves;
    for (const auto& object : game.level().activeArray) {
        // A negative kind belongs to no wave. Kinds go into a set, so many fruits of one kind make
        // one wave.
        if (object->asFruit() && object->asFruit()->kind >= 0) waves.insert(object->asFruit()->kind);
        // What is in the air at the start may be above a wall.
        const bool mustStand = (object->asFruit() || object->asWalker() || object->asIce()) && object->altitude == 0;
        EXPECT_FALSE(mustStand && object->getTileUnderneath().wall)
            << object->className() << " at " << text(object->cell);
    }
    EXPECT_GE(waves.size(), 2U);
    EXPECT_LE(waves.size(), 5U);
}

// Things wander, jump, teleport and fall onto any open cell, so every one must be part of the maze.
TEST_P(ShippedLevel, IsClosedAndAllOfItIsWithinEitherPlayersReach) {
    ASSERT_EQ(game.level().players.size(), 2U);
    const bool thingsLandAnywhere = std::ranges::any_of(game.level().activeArray, [](const auto& object) {
        return object->className() == "CollectibleCherries" || object->className() == "volcano" ||
               object->className() == "snow_machine";
    });
    for (const auto& player : game.level().players) {
        const CellMap<char> reached = withinReachOf(*player);
        const CellMap<char> flown = withinFlight({player->cell});
        for (const Tile& tile : grid().list) {
            // A flight that gets to the outermost cells has found a gap in the tall wall around
            // the maze.
            EXPECT_FALSE(flown[tile.cell] && isOnTheEdge(tile.cell)) << "the tall wall is open at " << text(tile.cell);
            const bool meantToBeBarred = !flown[tile.cell] || tile.invisibleTile;
            // Floor out of reach is accepted only where it is sealed off or invisible, holds no
            // fruit, and nothing in the level can land on it. One sealed pocket is thus fine in a
            // plain level but not beside a volcano.
            const bool exempt = meantToBeBarred && !thingsLandAnywhere && !tile.collectibleInside;
            EXPECT_FALSE(isFloor(tile) && !reached[tile.cell] && !exempt)
                << "player " << player->number << " cannot reach " << text(tile.cell);
        }
    }
    if (std::ranges::count(document.items, "dragonfruit", &LevelDocument::Item::code) > 0) {
        EXPECT_FALSE(game.level().alienShipList.empty());
    }
}

// Some kinds already take a step, at random, as they are made, before the rest of the level is built; ice laid after
// them lands on top of them.
TEST_P(ShippedLevel, StartsNoCreatureInsideIceNorStepsOneIntoIt) {
    for (int seed = 1; seed <= 20; ++seed) {
        // The seed has to come before the start, since creatures draw from the generator while the
        // level is being built.
        game.run(fmt::format("seed {}\nplayers 2\nstart {}", seed, GetParam()));
        CellMap<char> iced(grid(), false);
        std::vector<Renderable*> creatures;
        for (const auto& player : game.level().players) creatures.push_back(player.get());
        for (const auto& object : game.level().activeArray) {
            if (object->asIce()) iced[object->cell] = true;
            if ((object->asWalker() || object->asFruit()) && object->altitude == 0) creatures.push_back(object.get());
        }
        // Checked after the whole list has been read, as ice may come later in it than the
        // creature it concerns.
        for (Renderable* creature : creatures) {
            // The position tells where the creature stands now, whereas its `cell` is already the
            // one that it is stepping to.
            const Cell start = Cell::containing(creature->position());
            // Fruit may lie frozen in a block from the start; walkers may not.
            EXPECT_FALSE(creature->asWalker() && iced[start])
                << creature->className() << " starts inside the ice at " << text(start) << ", seed " << seed;
            EXPECT_FALSE(creature->cell != start && iced[creature->cell])
                << creature->className() << " steps from " << text(start) << " into the ice at " << text(creature->cell)
                << ", seed " << seed;
        }
    }
}

// A cell knows one fruit. Two in one plan cell, or a hidden pineapple that commits its first jump onto another fruit's
// cell, would leave one of them unknown to its cell until a later wave claims it again.
TEST_P(ShippedLevel, StartsEveryFruitOnACellOfItsOwn) {
    for (int seed = 1; seed <= 20; ++seed) {
        game.run(fmt::format("seed {}\nplayers 2\nstart {}", seed, GetParam()));
        for (const auto& object : game.level().activeArray) {
            const Collectible* fruit = object->asFruit();
            if (!fruit || fruit->altitude > 0) continue;
            const Collectible* known = grid().getTile(fruit->cell).collectibleInside;
            // Compares identity, not kind: of two fruits on one cell, the one that the cell
            // doesn't know fails here.
            EXPECT_EQ(known, fruit) << fruit->className() << " at " << text(fruit->cell)
                                    << " is not known to its cell, which holds "
                                    << (known ? known->className() : "no fruit") << ", seed " << seed;
        }
    }
}

TEST_P(ShippedLevel, HasPathsOfStraightOpenRuns) {
    for (const auto& [start, points] : document.paths) {
        const Walker* walker = grid().getTile(start).walker();
        ASSERT_TRUE(walker && walker->pathPoints == points) << "nobody walks the path from " << text(start);
        for (std::size_t i = 1; i < points.size(); ++i) {
            const Tile& from = grid().getTile(points[i - 1]);
            // A hop between partner telepads is no run, so it needs neither a straight line nor
            // open cells between.
            if (from.telepad && from.telepad->otherTile().cell == points[i]) continue;
            const Cell to = points[i];
            // Exactly one coordinate may differ, which rules out slanted runs and repeated points.
            // The loop below depends on it: from 1,1 to 3,2 it would step by 1,1 and never meet
            // its end.
            ASSERT_TRUE((from.cell.x == to.x) != (from.cell.y == to.y)) << text(from.cell) << " to " << text(to);
            const Cell step{(to.x > from.cell.x) - (to.x < from.cell.x), (to.y > from.cell.y) - (to.y < from.cell.y)};
            // Both ends are included: from 3,5 to 3,8 the step is 0,1 and the loop stops at 3,9.
            for (Cell cell = from.cell; cell != to + step; cell = cell + step)
                EXPECT_TRUE(isFloor(grid().getTile(cell))) << text(cell);
        }
    }
}

TEST_P(ShippedLevel, KillsNobodyInItsFirstTwoSeconds) {
    for (int seed = 1; seed <= 20; ++seed) {
        // Odd seeds play with two players, even ones with one.
        game.run(fmt::format("seed {}\nplayers {}\nstart {}", seed, 1 + seed % 2, GetParam()));
        // Counts the level's own frames rather than those waited. Space is pressed to end a pause,
        // in which the level would not get on.
        while (game.level().frameNumber < 60)
            game.run(game.field("paused") == "true" ? "down Space\nup Space\nwait 1" : "wait 1");
        EXPECT_FALSE(std::ranges::any_of(game.level().players, &Player::dead)) << "seed " << seed;
    }
}

// The end of the range is exclusive, hence the + 1.
INSTANTIATE_TEST_SUITE_P(Campaign, ShippedLevel, testing::Range(1, BrimoraGame::total_levels + 1),
                         [](const auto& level) { return fmt::format("level{:02}", level.param); });

}  // namespace
}  // namespace gelatrix
