// What happens when things of different kinds meet.

#include <gmock/gmock.h>

#include "game/brimora_game.hpp"
#include "support/playground.hpp"
#include "world/controller.hpp"
#include "world/enemies/cactus_enemy.hpp"
#include "world/enemies/cow_enemy.hpp"
#include "world/enemies/deputy.hpp"
#include "world/enemies/egg_enemy.hpp"
#include "world/enemies/enemy.hpp"
#include "world/enemies/fly_enemy.hpp"
#include "world/enemies/flying_enemy.hpp"
#include "world/enemies/sheriff_enemy.hpp"
#include "world/enemies/sponge_enemy.hpp"
#include "world/enemies/worm_enemy.hpp"
#include "world/fruit/collectible.hpp"
#include "world/ice_tile.hpp"

namespace gelatrix {
namespace {

TEST(SnowflakePad, GrowsNoIceUntilTheChilliHasLeft) {
    Playground game{{"#1#s#"}, {{'s', "snowflake_pad chilli"}}};
    game.first<IceTile>().removeBlock();
    EXPECT_FALSE(game.runUntil([&] { return game.tile(3, 0).ice() != nullptr; }, 300));
    game.first<Collectible>().collect(game.player());
    game.wait(1);
    EXPECT_TRUE(game.tile(3, 0).ice());
}

TEST(PowerPad, DoublesTheStepOfAFruitOntoItAndNoLaterOne) {
    Playground game{{"#1.f..p....#"}, {{'f', "8"}, {'p', "power_pad"}}};
    const Collectible& kiwi = game.first<Collectible>();
    ASSERT_TRUE(game.runUntil([&] { return kiwi.cell.x == 6; }, 200));
    EXPECT_EQ(game.framesUntil([&] { return kiwi.cell.x == 7; }), 9);
    EXPECT_EQ(game.framesUntil([&] { return kiwi.cell.x == 8; }), 18);
}

TEST(PowerPad, CutsTheRestOfAFlyShortButDoesNotHurryIt) {
    Playground game{{"#1#fpppp#"}, {{'f', "power_pad fly_enemy"}, {'p', "power_pad"}}};
    const FlyEnemy& fly = game.first<FlyEnemy>();
    ASSERT_TRUE(game.runUntil([&] { return fly.currentLabel() == "Tired"; }, 600));
    EXPECT_EQ(game.framesUntil([&] { return fly.currentLabel() == "TakeOff"; }), 1);
    EXPECT_EQ(fly.speedFactor, 1);
}

TEST(DozingCactus, IsJumpedByADuck) {
    Playground game{{"#d.c..1#"}, {{'d', "20"}, {'c', "cactus_enemy"}}};
    const FlyingEnemy& duck = game.first<FlyingEnemy>();
    ASSERT_TRUE(game.runUntil([&] { return duck.currentLabel() == "RightLand"; }, 100));
    EXPECT_EQ(duck.position(), (Cell{4, 0}.anchor()));
    EXPECT_TRUE(game.tile(3, 0).occupant<CactusEnemy>());
}

TEST(DozingCactus, IsJumpedByAPineappleButNotOnceAwake) {
    Playground game{{"#.c.p#1#"}, {{'p', "11"}, {'c', "cactus_enemy"}}};
    const Collectible& pineapple = game.first<Collectible>();
    EXPECT_TRUE(game.runUntil([&] { return pineapple.x == TILE_SIZE; }, 150));
    ASSERT_TRUE(game.runUntil([&] { return game.first<CactusEnemy>().isHarmful(); }, 300));
    const bool leftOfIt = pineapple.cell.x < 2;
    EXPECT_FALSE(game.runUntil([&] { return (pineapple.cell.x < 2) != leftOfIt; }, 400));
}

TEST(Pineapple, FliesOverAnObstacleThatItFacedBeforeItsWave) {
    Playground game{{"#..=p#1#"}, {{'p', "11"}}};
    const Collectible& pineapple = game.first<Collectible>();
    ASSERT_TRUE(game.runUntil([&] { return pineapple.x <= 3 * TILE_SIZE; }, 300));
    EXPECT_EQ(pineapple.currentLabel(), "Flying");
}

TEST(CannonFlight, PassesUnderAFly) {
    Playground game{{"#1...#", "######", "#f####"}, {{'f', "fly_enemy"}}};
    Player& player = game.player();
    FlyEnemy& fly = game.first<FlyEnemy>();
    fly.moveSpeed = 0;
    fly.placeOn({3, 0});
    player.lastDirection = Direction::Right;
    player.bulletShoot();
    EXPECT_TRUE(game.runUntil([&] { return player.position() == fly.position(); }, 10));
    EXPECT_TRUE(game.runUntil([&] { return player.currentLabel() == "RightBulletHit"; }, 10));
    EXPECT_NE(fly.currentLabel(), "Eat");
}

TEST(WormEnemy, BumpsGooeyIceButNeverEatsIt) {
    Playground game{{"#wgggg#1#"}, {{'w', "worm_enemy"}, {'g', "goo_tile 31"}}};
    const IceTile& block = game.first<IceTile>();
    EXPECT_TRUE(game.runUntil([&] { return block.altitude > 0; }, 200));
    EXPECT_TRUE(game.runUntil([&] { return game.first<WormEnemy>().currentLabel() == "MissPlayer"; }, 1000));
    EXPECT_EQ(game.count<IceTile>(), 4);
}

TEST(WormEnemy, TakesATelepadOnTheSurfaceAndCannotPassUnderOne) {
    Playground game{{"#wt#t.......#1#"}, {{'w', "worm_enemy"}, {'t', "telepad"}}, {.pairs = {{{2, 0}, {4, 0}}}}};
    const WormEnemy& worm = game.first<WormEnemy>();
    EXPECT_TRUE(game.runUntil([&] { return worm.cell.x > 4; }, 100));
    ASSERT_TRUE(game.runUntil([&] { return worm.below; }, 400));
    EXPECT_FALSE(game.runUntil([&] { return worm.cell.x <= 4; }, 450));
}

TEST(LoopingEffect, EndsWithALevelThatIsRestartedInMidCharge) {
    Playground game{{"#d............1#"}, {{'d', "drill_enemy"}}};
    const auto drilling = [] { return BrimoraGame::effects().isLooping("narwhal_drill"); };
    ASSERT_TRUE(game.runUntil(drilling, 100));
    Controller::restartLevel();
    EXPECT_FALSE(drilling());
}

// The cactus walks right, into an enemy that is put in its way at the last moment.
template <class Kind>
void expectShovedOneCell(const std::string& code) {
    Playground game{{"#c....#e#1#"}, {{'c', "cactus_enemy"}, {'e', code}}, {.paths = {{{1, 0}, {{1, 0}, {5, 0}}}}}};
    game.wait(269);
    Kind& enemy = game.first<Kind>();
    enemy.placeOn({2, 0});
    enemy.moveDirection = Direction::None;
    enemy.lastDirection = Direction::Down;
    game.tile(2, 0).itemInside = &enemy;
    game.first<CactusEnemy>().walk(Direction::Right);

    EXPECT_EQ(enemy.cell, (Cell{3, 0})) << code;
    EXPECT_TRUE(game.runUntil([&] { return enemy.position() == Cell{3, 0}.anchor(); }, 40)) << code;
    EXPECT_TRUE(game.tile(2, 0).occupant<CactusEnemy>()) << code;
}

TEST(CactusEnemy, ShovesACowOrASheriffOntoTheNextCell) {
    expectShovedOneCell<CowEnemy>("cow_enemy");
    expectShovedOneCell<SheriffEnemy>("sheriff_enemy");
}

// What is in the cell ahead of a shoved enemy decides whether it goes on into that cell or back into the cell that the
// cactus leaves: a wall, a block or another creature stops it; a player stops it only if its step would not kill.
TEST(CactusEnemy, ShovesAnEnemyOnOrBackIntoTheCellThatItLeavesByWhatIsAhead) {
    enum class Shoved { Cow, LyingDeputy };
    const struct {
        const char* ahead;
        char item;
        Shoved shoved;
        bool playerDies;
        int goesTo;
    } cases[] = {
        {"a block", 'i', Shoved::Cow, false, 1},
        {"an enemy", 'f', Shoved::Cow, false, 1},
        {"a living player", '1', Shoved::Cow, true, 3},
        {"a dead player", 'x', Shoved::Cow, true, 3},
        {"a living player, with a harmless deputy", '1', Shoved::LyingDeputy, false, 1},
    };
    for (const auto& [ahead, item, shoved, playerDies, goesTo] : cases) {
        SCOPED_TRACE(ahead);
        // The cows wait in their pens until they are put in place.
        std::string row = "#c....#e#e#1#";
        if (item == 'i') row[3] = 'i';
        if (item == '1' || item == 'x') std::swap(row[3], row[11]);
        Playground game{{row}, {{'c', "cactus_enemy"}, {'e', "cow_enemy"}}, {.paths = {{{1, 0}, {{1, 0}, {5, 0}}}}}};
        game.wait(269);
        Enemy* enemy = game.all<CowEnemy>().at(0);
        if (item == 'f') {
            CowEnemy& other = *game.all<CowEnemy>().at(1);
            other.placeOn({3, 0});
            game.tile(3, 0).itemInside = &other;
        }
        if (shoved == Shoved::LyingDeputy) {
            enemy = &game.level().addActive<Deputy>("SheriffEnemy", Cell{2, 0}, Lawman::Type::Plain);
        } else {
            enemy->placeOn({2, 0});
            enemy->moveDirection = Direction::None;
            game.tile(2, 0).itemInside = enemy;
        }
        if (item == 'x') game.player().die();
        Renderable* inTheWay = game.tile(3, 0).itemInside;
        ASSERT_NE(inTheWay, nullptr);
        game.first<CactusEnemy>().walk(Direction::Right);

        EXPECT_EQ(enemy->cell, (Cell{goesTo, 0}));
        EXPECT_EQ(game.tile(goesTo, 0).itemInside, enemy);
        if (goesTo == 1) {
            EXPECT_EQ(game.tile(3, 0).itemInside, inTheWay);
        }
        EXPECT_EQ(game.tile(2, 0).itemInside, &game.first<CactusEnemy>());
        EXPECT_EQ(game.player().dead, playerDies);
        EXPECT_TRUE(game.runUntil([&] { return enemy->position() == Cell{goesTo, 0}.anchor(); }, 40));
    }
}

// Nowhere to go, it stays, and the cactus turns back from it as from a wall; so it does from a duck that is about to
// land in its way.
TEST(CactusEnemy, TurnsBackFromAnEnemyThatCannotGiveWay) {
    {
        Playground game{{"#ce#e#1#"}, {{'c', "cactus_enemy"}, {'e', "cow_enemy"}}};
        CowEnemy& boxedIn = game.first<CowEnemy>();
        EXPECT_FALSE(boxedIn.canBeShoved(Direction::Right));
        EXPECT_FALSE(boxedIn.walkOutOfWall(Direction::Right));
        EXPECT_EQ(boxedIn.cell, (Cell{2, 0}));
        EXPECT_EQ(boxedIn.walkedOutTimer, 0);
        EXPECT_TRUE(boxedIn.canBeShoved(Direction::Right, &game.first<CactusEnemy>()));
    }
    Playground leap{{"#d.i.1#",  //
                     "####c##"},
                    {{'c', "cactus_enemy"}, {'d', "20"}}};
    const FlyingEnemy& duck = leap.first<FlyingEnemy>();
    ASSERT_TRUE(leap.runUntil([&] { return duck.isFlying(); }, 200));
    EXPECT_FALSE(leap.first<CactusEnemy>().checkWalkable(Direction::Up));
    EXPECT_TRUE(leap.runUntil([&] { return !duck.isFlying(); }, 100));
    EXPECT_EQ(leap.tile(4, 0).itemInside, &duck);
}

// A player that walks into an enemy dies as it sets out, and the enemy keeps the cell that it holds.
TEST(Player, LeavesTheCellOfWhatKillsItAsItStepsInToIt) {
    Playground game{{"#1e#"}, {{'e', "cow_enemy"}}};
    CowEnemy& cow = game.first<CowEnemy>();
    game.player().walk(Direction::Right);
    EXPECT_TRUE(game.player().dead);
    EXPECT_EQ(game.tile(2, 0).itemInside, &cow);
    EXPECT_EQ(game.tile(1, 0).itemInside, nullptr);
}

// A sponge that has hopped onto a block holds the block's cell. The cactus that shoves it off smashes the block that
// it leaves behind, whether it was still hopping up or soaking the block up, and walks on into a breaking block, which
// the sponge does not then soak up.
TEST(CactusEnemy, SmashesTheBlockThatAShovedSpongeSatOn) {
    for (const auto& [busy, from] : {std::pair{"RightWalk", 0}, {"RightAbsorb", 0}, {"RightAbsorb", 20}}) {
        SCOPED_TRACE(busy + std::string(" ") + std::to_string(from));
        Playground game{{"#########",  //
                         "##.######",  //
                         "##c######",  //
                         "#si....1#",  //
                         "#########"},
                        {{'s', "sponge_enemy"}, {'c', "cactus_enemy"}}};
        const SpongeEnemy& sponge = game.first<SpongeEnemy>();
        const IceTile& block = game.first<IceTile>();
        ASSERT_TRUE(game.runUntil(
            [&] {
                return sponge.cell == Cell{2, 3} && sponge.currentLabel() == busy &&
                       sponge.animation().currentFrame() >= from;
            },
            100));
        game.first<CactusEnemy>().walk(Direction::Down);
        EXPECT_EQ(sponge.cell, (Cell{2, 2}));
        EXPECT_EQ(game.tile(2, 3).itemInside, &game.first<CactusEnemy>());
        EXPECT_EQ(game.framesUntil([&] { return block.state() != IceTile::State::QuickBreak || block.dead; }), 12);
        EXPECT_EQ(game.count<IceTile>(), 0);
    }
}

// A sheriff shoved back from the block that it spins at does not spin its way into the cactus that took its cell.
TEST(CactusEnemy, TakesTheCellOfASpinningSheriffForGood) {
    Playground game{{"#######",  //
                     "#.csi1#",  //
                     "#######"},
                    {{'c', "cactus_enemy"}, {'s', "sheriff_enemy"}}};
    const SheriffEnemy& sheriff = game.first<SheriffEnemy>();
    CactusEnemy& cactus = game.first<CactusEnemy>();
    ASSERT_TRUE(game.runUntil([&] { return sheriff.currentLabel() == "RightTransSpinStart"; }, 10));
    cactus.walk(Direction::Right);
    ASSERT_EQ(sheriff.cell, (Cell{2, 1}));
    EXPECT_FALSE(game.runUntil([&] { return game.tile(3, 1).itemInside != &cactus; }, 60));
    EXPECT_EQ(game.tile(sheriff.cell.x, sheriff.cell.y).itemInside, &sheriff);
}

// How far a walker is drawn from its cell's anchor, on the axis on which it is further.
double drawnAway(const Walker& walker) {
    const Point anchor = walker.cell.anchor();
    return std::max(std::abs(walker.x - anchor.x), std::abs(walker.y - anchor.y));
}

// An enemy part-way into a cell is shoved to the right, across its step or along one that it has just begun. Across,
// it goes on into the cell on the right, on a slant; along, that cell is two steps from where it is drawn, and it goes
// back into the cell that it left. Whatever its way of moving, it ends on its new cell's anchor and gets there from
// where it was drawn without a jump, never drawn more than a cell from the cell it holds: on its way it starts no step
// of its own that would take it further.
TEST(CactusEnemy, AShoveInMidStepEndsOnTheNewCellsAnchor) {
    const std::tuple<const char*, Cell, Direction, Point, Cell, Direction> steps[]{
        {"across", {2, 1}, Direction::Down, {0, 10}, {3, 2}, Direction::Right},
        {"along", {1, 2}, Direction::Right, {5, 0}, {1, 2}, Direction::None},
    };
    for (const char* code :
         {"14", "17", "19", "cow_enemy", "sheriff_enemy", "boot_enemy", "drill_enemy", "egg_enemy"}) {
        for (const auto& [name, from, way, partWay, shovedTo, tooFar] : steps) {
            Playground game{{"#######", "##.##1#", "#e...##", "#######"}, {{'e', code}}};
            game.wait();
            Enemy& enemy = game.first<Enemy>();
            game.level().tileGrid.getTile(enemy.cell).itemInside = nullptr;
            enemy.placeOn(from);
            enemy.moveDirection = Direction::None;
            game.level().tileGrid.getTile(from).itemInside = &enemy;
            enemy.walk(way);
            enemy.moveTo(from.anchor() + partWay);
            Point last = enemy.position();

            ASSERT_TRUE(enemy.walkOutOfWall(Direction::Right)) << code << ' ' << name;
            EXPECT_EQ(enemy.cell, shovedTo) << code << ' ' << name;
            if (tooFar != Direction::None) enemy.walk(tooFar);
            EXPECT_EQ(enemy.cell, shovedTo) << code << ' ' << name;
            const Point anchor = shovedTo.anchor();
            double longestStride = 0;
            double furthest = drawnAway(enemy);
            ASSERT_TRUE(game.runUntil(
                [&] {
                    longestStride = std::max({longestStride, std::abs(enemy.x - last.x), std::abs(enemy.y - last.y)});
                    furthest = std::max(furthest, drawnAway(enemy));
                    last = enemy.position();
                    return enemy.position() == anchor;
                },
                150))
                << code << ' ' << name << " stopped at " << enemy.x << ", " << enemy.y;
            EXPECT_LE(longestStride, 13) << code << ' ' << name;
            EXPECT_LE(furthest, TILE_SIZE) << code << ' ' << name;
        }
    }
}

// An enemy that its own rules hold still is shoved while it is busy: it slides to its new cell at a walker's pace as
// its own animation goes on, and holds that cell even if it is off the ground, as the sponge on its block is. Shoved
// twice in a row, it is never drawn more than a cell from the cell it holds.
TEST(CactusEnemy, CarriesABusyEnemyToItsNewCellWhileItGoesOnWithWhatItDoes) {
    const Playground::Rows room{"#######",  //
                                "#.....#",  //
                                "#.....#",  //
                                "#.....#",  //
                                "#ei1..#",  //
                                "#######"};
    const Playground::Rows shaft{"#########",  //
                                 "##.######",  //
                                 "##.######",  //
                                 "##.######",  //
                                 "#ei....1#",  //
                                 "#########"};
    const Playground::Rows hall{"###################",  //
                                "#.................#",  //
                                "#.................#",  //
                                "#.................#",  //
                                "#e...............1#",  //
                                "###################"};
    const Playground::Rows leap{"######",  //
                                "#.####",  //
                                "#.####",  //
                                "#.####",  //
                                "#eii1#",  //
                                "######"};
    const Playground::Rows corridor{"######################",  //
                                    "#e..................1#",  //
                                    "######################"};
    const struct {
        const char* code;
        const Playground::Rows& rows;
        std::string_view busy;  // a part of the label that it shows meanwhile
        Direction way;
        std::optional<Cell> gap = {};  // walled until it is busy, or it would leave before
    } cases[] = {
        {"sheriff_enemy", hall, "Jump", Direction::Up},          {"19", room, "Break", Direction::Up},
        {"drill_enemy", room, "Break", Direction::Up},           {"drill_enemy", hall, "Drill3", Direction::Up},
        {"boot_enemy", leap, "Jump", Direction::Up, Cell{1, 3}}, {"fly_enemy", corridor, "Tired", Direction::Right},
        {"sponge_enemy", shaft, "Absorb", Direction::Up},        {"sponge_enemy", shaft, "Spit", Direction::Up},
    };
    for (const auto& [code, rows, busy, way, gap] : cases) {
        SCOPED_TRACE(std::string(code) + " " + std::string(busy));
        Playground game{rows, {{'e', code}}};
        Enemy& enemy = game.first<Enemy>();
        // So that a cactus could shove it: only what holds a cell is shoved.
        const auto isBusy = [&] {
            return enemy.currentLabel().find(busy) != std::string::npos &&
                   game.tile(enemy.cell.x, enemy.cell.y).itemInside == &enemy;
        };
        if (gap) game.tile(gap->x, gap->y).wall = true;
        ASSERT_TRUE(game.runUntil(isBusy, 900));
        if (gap) game.tile(gap->x, gap->y).wall = false;

        ASSERT_TRUE(enemy.walkOutOfWall(way));
        EXPECT_EQ(game.framesUntil([&] { return enemy.isOnAnchor(); }, 40), 12);
        EXPECT_TRUE(isBusy());

        double furthest = 0;
        const auto track = [&] { furthest = std::max(furthest, drawnAway(enemy)); };
        ASSERT_TRUE(enemy.walkOutOfWall(way));
        track();
        game.wait(1);
        track();
        ASSERT_TRUE(enemy.walkOutOfWall(way));
        track();
        EXPECT_TRUE(game.runUntil([&] { return track(), enemy.isOnAnchor(); }, 40));
        EXPECT_LE(furthest, TILE_SIZE);
    }
}

TEST(CactusEnemy, CarriesOffAHatchingEgg) {
    Playground game{{"#######", "#ee.#1#", "#######"}, {{'e', "egg_enemy"}}};
    game.wait(2);
    EggEnemy& egg = *game.all<EggEnemy>().at(1);
    ASSERT_EQ(egg.frameAction, "Evolve");
    egg.walkOutOfWall(Direction::Right);
    EXPECT_TRUE(game.runUntil([&] { return egg.position() == Cell{3, 1}.anchor(); }, 30));
    EXPECT_EQ(egg.frameAction, "Evolve");
}

}  // namespace
}  // namespace gelatrix
