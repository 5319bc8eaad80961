#include "driver/rule_checker.hpp"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "support/playground.hpp"
#include "world/controller.hpp"
#include "world/enemies/balloon_kid.hpp"
#include "world/enemies/boot_enemy.hpp"
#include "world/enemies/bucket_enemy.hpp"
#include "world/enemies/cow_enemy.hpp"
#include "world/enemies/drill_enemy.hpp"
#include "world/enemies/sponge_enemy.hpp"
#include "world/enemies/worm_enemy.hpp"
#include "world/fruit/splitting_collectible.hpp"
#include "world/fruit/turn_right_walking_collectible.hpp"
#include "world/hud/ingame_popup.hpp"
#include "world/ice_tile.hpp"

namespace gelatrix {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Optional;

struct RuleChecker_ : testing::Test {
    Playground game{{"#########",  //
                     "#1....c.#", "#....i..#", "#########"},
                    {{'c', "cow_enemy"}}};
    RuleChecker rules;
    CowEnemy& cow = game.first<CowEnemy>();

    // A few frames of the level as it is, which break nothing.
    void playFairly() {
        for (int i = 0; i < 5; ++i) {
            game.wait();
            ASSERT_EQ(rules.check(), std::nullopt);
        }
    }
};

TEST_F(RuleChecker_, FindsALevelStartedAgainUnderTheOpenMenuUnlessTheChangeWasUnderWayAsItOpened) {
    const auto play = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            game.wait();
            ASSERT_EQ(rules.check(), std::nullopt);
        }
    };
    play(5);
    game.click("CogButton");
    play(2);
    Controller::restartLevel();
    EXPECT_THAT(rules.check(), Optional(HasSubstr("level 2 was started again under the open options menu")));

    game.click("Resume");
    play(12);
    Controller::requestRestart();
    play(5);
    game.click("CogButton");
    const int before = game.level().frameNumber;
    play(30);
    EXPECT_LT(game.level().frameNumber, before) << "the restart that was asked for before the menu opened";
}

TEST_F(RuleChecker_, NamesTheFrameTheLevelAndAWalkerOffItsRowAndItsColumn) {
    playFairly();
    cow.y += 5;
    ASSERT_EQ(rules.check(), std::nullopt) << "off its row, but on its column";
    cow.x += 5;
    EXPECT_THAT(rules.check(), Optional(AllOf(HasSubstr("frame 7 (level 2, its frame 5)"), HasSubstr("CowEnemy"),
                                              HasSubstr("is off its row and its column"))));
}

TEST_F(RuleChecker_, LetsAShovedWalkerMakeUpItsOffsetAcrossItsNewWay) {
    playFairly();
    Player& shoved = game.player();
    shoved.walkOutOfWall(Direction::Down);
    shoved.x += 5;
    EXPECT_EQ(rules.check(), std::nullopt) << "5 pixels across, a whole cell to go";
    shoved.x += 31;
    EXPECT_EQ(rules.check(), std::nullopt) << "shoved as it set out at right angles: across the corner";
    shoved.x -= 31;
    shoved.y += 32;
    EXPECT_THAT(rules.check(), Optional(HasSubstr("is off its row and its column")))
        << "4 pixels to go along its way: it can no longer reach its line in time";
}

TEST_F(RuleChecker_, LetsAWalkerStayInTheBlockThatFilledUpOnItsCell) {
    playFairly();
    Player& player = game.player();
    const Cell start = player.cell;
    // A snow blob came down on it once before, and that block is melting.
    IceTile& earlier = IceTile::lay(game.level(), start, IceTile::State::AddFillup);
    ASSERT_EQ(rules.check(), std::nullopt);
    earlier.meltBlock();
    ASSERT_EQ(rules.check(), std::nullopt) << "the block is going";
    IceTile::lay(game.level(), start, IceTile::State::AddFillup);
    ASSERT_EQ(rules.check(), std::nullopt) << "a snow particle came down on it, over the melting block";
    for (int i = 0; i < 60; ++i) game.wait();
    ASSERT_EQ(rules.check(), std::nullopt) << "it may stay while it likes, after the melting block is gone";

    // As a telepad moves it, with its cell.
    const auto send = [&](Cell cell) {
        game.tile(player.cell.x, player.cell.y).forget(player);
        player.placeOn(cell);
        game.tile(cell.x, cell.y).itemInside = &player;
    };
    send(start.step(Direction::Right));
    ASSERT_EQ(rules.check(), std::nullopt);
    send(start);
    EXPECT_THAT(rules.check(), Optional(HasSubstr("shares its cell with an ice"))) << "but not walk back in";
}

// A snow blob's block takes the cell over from the walker stepping into it, even when the level's shine picks the new
// block in the frame in which it is laid, before it has shown a frame of its fill-up; a ray's block does not.
TEST_F(RuleChecker_, LetsAWalkerStepIntoASnowBlobsBlockThatShinesAsItIsLaid) {
    playFairly();
    for (const auto state : {IceTile::State::AddFillup, IceTile::State::Add}) {
        RuleChecker fresh;
        ASSERT_EQ(fresh.check(), std::nullopt);
        IceTile& block = IceTile::lay(game.level(), cow.cell, state);
        block.shine();
        if (state == IceTile::State::AddFillup) EXPECT_EQ(fresh.check(), std::nullopt);
        else EXPECT_THAT(fresh.check(), Optional(HasSubstr("CowEnemy on cell (5, 1) at (234, 36) shares its cell")));
        block.removeBlock();
        game.tile(cow.cell.x, cow.cell.y).itemInside = &cow;
    }
}

TEST_F(RuleChecker_, FindsACreatureInIceUnlessItsRulesLetItBeThere) {
    playFairly();
    Player& player = game.player();
    IceTile::lay(game.level(), player.cell, IceTile::State::Static);
    EXPECT_THAT(rules.check(), Optional(AllOf(HasSubstr("PlayerVanilla"), HasSubstr("shares its cell with an ice"))));

    player.die();
    EXPECT_EQ(rules.check(), std::nullopt) << "a ray may lay ice over a dead player";
    IceTile::lay(game.level(), cow.cell, IceTile::State::Static).quickBreakBlock();
    EXPECT_THAT(rules.check(), Optional(HasSubstr("CowEnemy"))) << "a cow breaks the block ahead, not its own";
    game.tile(cow.cell.x, cow.cell.y).itemInside = &cow;
    EXPECT_EQ(rules.check(), std::nullopt) << "a breaking block that what smashed it took the cell from is walked into";
}

// A big sponge walks off the block that it soaked up while the block still melts, and leaves the cell to whoever comes.
TEST_F(RuleChecker_, LetsAFruitWalkIntoABlockThatIsGoingOnlyOnceTheBlockHasGivenItsCellUp) {
    playFairly();
    auto& lemon = game.level().addActive<TurnRightWalkingCollectible>("CollectibleLemon", {4, 2});
    lemon.appear();
    IceTile& block = *game.tile(5, 2).ice();
    block.meltBlock();
    for (const bool givenUp : {true, false}) {
        lemon.cell = {4, 2};
        ASSERT_EQ(rules.check(), std::nullopt);
        game.tile(5, 2).itemInside = givenUp ? nullptr : &block;
        lemon.cell = {5, 2};
        if (givenUp) EXPECT_EQ(rules.check(), std::nullopt);
        else EXPECT_THAT(rules.check(), Optional(HasSubstr("CollectibleLemon on cell (5, 2) at (144, 72) walks into")));
    }
}

// What the checks remember of the last frame stays true after a breach, so that each breach is found in its own frame,
// and not again in each frame after it.
TEST_F(RuleChecker_, FindsEachRuleBrokenInAFrameOnceAndNotAgainInTheFramesAfter) {
    playFairly();
    auto& lemon = game.level().addActive<TurnRightWalkingCollectible>("CollectibleLemon", {4, 2});
    lemon.appear();
    ASSERT_EQ(rules.check(), std::nullopt);
    cow.x -= 5;
    cow.y += 5;
    lemon.cell = {5, 2};
    EXPECT_THAT(rules.checkEach(),
                testing::ElementsAre(HasSubstr("CowEnemy on cell (5, 1) at (229, 41) is off its row"),
                                     HasSubstr("CollectibleLemon on cell (5, 2) at (144, 72) walks "
                                               "into an ice block")));
    cow.x += 5;
    cow.y -= 5;
    EXPECT_THAT(rules.checkEach(), testing::IsEmpty()) << "the lemon has stood still in the block since";
}

TEST_F(RuleChecker_, FindsACellWhoseOccupantDoesNotStandOnIt) {
    playFairly();
    Tile& ice = game.tile(5, 2);
    ice.itemInside = nullptr;
    EXPECT_THAT(rules.check(),
                Optional(AllOf(HasSubstr("IceTile on cell (5, 2)"), HasSubstr("not its cell's occupant"))));

    ice.itemInside = &cow;
    EXPECT_THAT(rules.check(),
                Optional(AllOf(HasSubstr("CowEnemy on cell"), HasSubstr("stands elsewhere but holds cell (5, 2)"))));
    ice.itemInside = ice.ice();
    game.tile(1, 2).itemInside = game.tile(5, 2).itemInside;
    EXPECT_THAT(rules.check(), Optional(HasSubstr("IceTile on cell (5, 2)")));
}

TEST_F(RuleChecker_, FindsAWalkerDrawnMoreThanACellFromTheCellItHolds) {
    playFairly();
    cow.x = cow.cell.anchor().x + TILE_SIZE;
    ASSERT_EQ(rules.check(), std::nullopt) << "as a step begins";
    cow.x += 1;
    EXPECT_THAT(rules.check(), Optional(AllOf(HasSubstr("CowEnemy on cell"),
                                              HasSubstr("is drawn 37 px from the anchor of its cell"))));
    cow.altitude = 60;
    EXPECT_EQ(rules.check(), std::nullopt) << "only on the ground";
}

TEST(RuleChecker, FindsAWormThatJumpsUnderTheFloorOrShowsItsMoundAboveIt) {
    for (const bool jumps : {true, false}) {
        SCOPED_TRACE(jumps ? "jumps" : "shows its mound");
        Playground game{{std::string(24, '#'), "#w....................1#", std::string(24, '#')},
                        {{'w', "worm_enemy"}}};
        RuleChecker rules;
        WormEnemy& worm = game.first<WormEnemy>();
        ASSERT_TRUE(game.runUntil(
            [&] {
                EXPECT_EQ(rules.check(), std::nullopt);
                return worm.currentLabel().ends_with("Bump");
            },
            2000));
        for (int i = 0; i < 5; ++i) {
            game.wait();
            ASSERT_EQ(rules.check(), std::nullopt) << "it tunnels along";
        }
        if (jumps) {
            worm.x += worm.moveSpeed + 1;
            game.wait();
            EXPECT_THAT(rules.check(), Optional(AllOf(HasSubstr("WormEnemy on cell"), HasSubstr("jumps"))));
        } else {
            worm.below = false;
            EXPECT_THAT(rules.check(), Optional(HasSubstr("shows its mound above the floor")));
        }
    }
}

TEST(RuleChecker, FindsAWalkerThatMovesFasterThanItsPaceUnlessATelepadSendsIt) {
    Playground game{{"#1t..t..#"}, {{'t', "telepad"}}, {.pairs = {{{2, 0}, {5, 0}}}}};
    std::vector<std::string> breaches;
    game.checkRules([&](const std::string& breach) { breaches.push_back(breach); });
    Player& player = game.player();
    game.hold(KeyCode::Right, 20);
    ASSERT_GE(player.cell.x, 5) << "sent on";
    game.wait(20);
    ASSERT_THAT(breaches, testing::IsEmpty());

    player.x -= player.pace();
    game.wait();
    EXPECT_THAT(breaches, testing::IsEmpty()) << "a frame's move";
    player.x -= player.pace() + 1;
    game.wait();
    EXPECT_THAT(breaches, testing::ElementsAre(HasSubstr("PlayerVanilla on cell (7, 0) at (257, 0) jumps 7 px")));
}

// A shove carries a walker to its new cell on a slant, no faster than the slide's pace, however far it was part-way
// through a step as the shove came: across it or along it.
TEST(RuleChecker, LetsAShovedWalkerSlideNoFasterThanItsPace) {
    for (const auto& [from, way, partWay] : {std::tuple{Cell{2, 1}, Direction::Down, Point{0, 10}},
                                             std::tuple{Cell{1, 2}, Direction::Right, Point{5, 0}}}) {
        Playground game{{"#######", "##.##1#", "#e...##", "#######"}, {{'e', "cow_enemy"}}};
        game.wait();
        Walker& walker = game.first<CowEnemy>();
        game.tile(walker.cell.x, walker.cell.y).forget(walker);
        walker.placeOn(from);
        game.tile(from.x, from.y).itemInside = &walker;
        walker.walk(way);
        walker.moveTo(from.anchor() + partWay);
        std::vector<std::string> breaches;
        game.checkRules([&](const std::string& breach) { breaches.push_back(breach); });
        game.wait();
        ASSERT_TRUE(walker.walkOutOfWall(Direction::Right));
        EXPECT_TRUE(game.runUntil([&] { return walker.isOnAnchor(); }, 150));
        EXPECT_THAT(breaches, testing::IsEmpty()) << (way == Direction::Down ? "across its step" : "along it");
    }
}

// A big sponge at the end of a short corridor faces a tall cell, which its step refuses, and must turn back rather
// than walk on the spot there; with its way back walled, it is boxed in. Boxed in by ice, a boot treads on the spot
// until a way opens, as long as it takes, and so does one whose only open way holds a fruit in view, which its random
// walk counts as blocked, a wandering bucket among cells that stop players, which it keeps out of, and a walker that
// keeps to its path, blocked both ways along it; and once the level is won, a chaser that walks in on the player stops
// there.
TEST(RuleChecker, FindsAWalkerThatWalksOnTheSpotUnlessItIsBoxedInOrHasReachedAWinner) {
    std::vector<std::string> breaches;
    {
        Playground corridor{{"######", "#wit.#", "######", "#1####"}, {{'w', "sponge_enemy"}, {'t', "tile_tall"}}};
        corridor.checkRules([&](const std::string& breach) { breaches.push_back(breach); });
        corridor.wait(400);
        EXPECT_THAT(breaches, testing::IsEmpty()) << "a big sponge before a tall cell";
    }
    breaches.clear();
    {
        Playground boxed{{"######", "#wit.#", "######", "#1####"}, {{'w', "sponge_enemy"}, {'t', "tile_tall"}}};
        boxed.checkRules([&](const std::string& breach) { breaches.push_back(breach); });
        auto& sponge = boxed.first<SpongeEnemy>();
        ASSERT_GT(boxed.framesUntil([&] { return sponge.isBig() && sponge.cell == Cell{2, 1}; }, 400), 0);
        boxed.tile(1, 1).wall = true;  // behind it, so that only the tall cell is left
        boxed.wait(200);
        EXPECT_THAT(breaches, testing::IsEmpty()) << "a big sponge boxed in with a tall cell";
    }
    breaches.clear();
    {
        Playground boxed{{"#####", "##b##", "##i##", "#1..#"}, {{'b', "boot_enemy"}}};
        boxed.checkRules([&](const std::string& breach) { breaches.push_back(breach); });
        boxed.wait(400);
        boxed.tile(2, 2).ice()->quickBreakBlock();
        boxed.wait(100);
        EXPECT_THAT(breaches, testing::IsEmpty()) << "a boot boxed in by ice";
    }
    breaches.clear();
    {
        Playground fruit{{"#####", "##i##", "#iba#", "##i##", "#1..#"}, {{'b', "boot_enemy"}}};
        fruit.checkRules([&](const std::string& breach) { breaches.push_back(breach); });
        fruit.wait(400);
        ASSERT_EQ(fruit.first<BootEnemy>().cell, (Cell{2, 2}));
        EXPECT_THAT(breaches, testing::IsEmpty()) << "a boot hemmed in by ice, with a fruit in view on its open side";
    }
    breaches.clear();
    {
        Playground hidden{{"######", "##h###", "#hbh##", "##h###", "######", "#1...#"},
                          {{'b', "bucket_enemy_2"}, {'h', "30"}}};
        hidden.checkRules([&](const std::string& breach) { breaches.push_back(breach); });
        hidden.wait(400);
        ASSERT_EQ(hidden.first<BucketEnemy>().cell, (Cell{2, 2}));
        ASSERT_EQ(hidden.first<BucketEnemy>().currentLabel(), "DownWalk");
        EXPECT_THAT(breaches, testing::IsEmpty()) << "a wandering bucket among cells that stop players";
    }
    breaches.clear();
    {
        Playground path{{"#####", "#.k.#", "##i##", "##.##", "#1..#"},
                        {{'k', "balloon_kid_2"}},
                        {.paths = {{{2, 1}, {{2, 1}, {2, 3}}}}}};
        path.checkRules([&](const std::string& breach) { breaches.push_back(breach); });
        path.wait(200);
        ASSERT_EQ(path.first<BalloonKid>().currentLabel(), "DownWalk");
        EXPECT_THAT(breaches, testing::IsEmpty()) << "a balloon kid blocked both ways along its path";
    }
    breaches.clear();
    Playground won{{"#1a######", "#.#######", "#.......d"}, {{'d', "drill_enemy"}}};
    won.checkRules([&](const std::string& breach) { breaches.push_back(breach); });
    won.hold(KeyCode::Right, 5);
    ASSERT_GT(won.framesUntil([&] { return won.first<DrillEnemy>().cell == won.player().cell; }, 600), 0);
    ASSERT_TRUE(won.level().won);
    won.wait(100);
    EXPECT_THAT(breaches, testing::IsEmpty()) << "a drill on the player once the level is won";
}

TEST_F(RuleChecker_, FindsTwoCreaturesInOneCellUnlessTheirRulesLetThem) {
    playFairly();
    Player& player = game.player();
    game.tile(cow.cell.x, cow.cell.y).forget(cow);
    cow.placeOn(player.cell.step(Direction::Right));
    ASSERT_EQ(rules.check(), std::nullopt) << "side by side";
    cow.placeOn(player.cell);
    EXPECT_THAT(rules.check(),
                Optional(AllOf(HasSubstr("PlayerVanilla on cell (1, 1)"), HasSubstr("in one cell with CowEnemy"))));
    player.die();
    EXPECT_EQ(rules.check(), std::nullopt) << "a dead player gives its cell up";
}

TEST_F(RuleChecker_, FindsALivingPlayerThatDoesNotHoldItsCell) {
    playFairly();
    Player& player = game.player();
    game.tile(player.cell.x, player.cell.y).itemInside = nullptr;
    EXPECT_THAT(rules.check(), Optional(AllOf(HasSubstr("PlayerVanilla on cell (1, 1)"),
                                              HasSubstr("is alive but does not hold its cell"))));
    game.level().ended = true;
    EXPECT_EQ(rules.check(), std::nullopt) << "once the level has ended, what walks in takes the cell";
    game.level().ended = false;
    player.die();
    EXPECT_EQ(rules.check(), std::nullopt);
}

// Player 2 stands still against a wall, and the alien's disguise copies it and walks in on it from above. Player 1 may
// walk into the disguise's cell, which it took from player 2, and the disguise squashes both as it comes close.
TEST(RuleChecker, LetsTwoPlayersStandInTheCellOfTheDisguiseThatWalkedInOnThem) {
    {
        Playground game{{"#####",  //
                         "##A##", "#12##", "#####"},
                        {{'A', "alien_enemy"}}};
        game.checkRules();
        game.stage().pressKey(KeyCode::Right);
        game.stage().pressKey(KeyCode::S);
        ASSERT_GT(game.framesUntil([&] { return game.player(1).dead && game.player(2).dead; }, 300), 0);
    }

    Playground alone{{"####", "#12#", "####"}};
    RuleChecker rules;
    alone.tile(1, 1).forget(alone.player(1));
    alone.player(1).placeOn({2, 1});
    alone.tile(2, 1).itemInside = &alone.player(1);
    EXPECT_THAT(rules.check(), Optional(HasSubstr("PlayerVanilla on cell (2, 1) at (90, 36) stands in one cell with "
                                                  "PlayerStrawberry")))
        << "with no disguise there";
}

// The split looks for free cells on both sides as it starts; at its end the blueberry moves one cell to the right
// whatever stands there by then. Here a ray lays a line of ice over it and its right side as it splits.
TEST(RuleChecker, LetsABlueberryEndItsSplitInABlockLaidDuringIt) {
    Playground game{{"#1#.b.#"}, {{'b', "blueberry"}}};
    game.checkRules();
    const auto& berry = game.first<SplittingCollectible>();
    ASSERT_GT(game.framesUntil([&] { return berry.currentLabel() == "Split"; }, 3000), 0);
    const Cell right = berry.cell.step(Direction::Right);
    for (const Cell cell : {right, berry.cell}) IceTile::lay(game.level(), cell, IceTile::State::Add);
    ASSERT_GT(game.framesUntil([&] { return berry.currentLabel() != "Split"; }, 100), 0);
    EXPECT_EQ(berry.cell, right);
    game.wait(30);
    EXPECT_EQ(game.count<SplittingCollectible>(), 2) << "the twin on the left";
}

// A blueberry that ends its split on the cell to its right, against a wall, walks back at once from the corner that the
// split put it on.
TEST(RuleChecker, LetsABlueberryWalkOnFromWhereItsSplitEnds) {
    Playground game{{"#1#.b.#"}, {{'b', "blueberry"}}};
    std::vector<std::string> breaches;
    game.checkRules([&](const std::string& breach) { breaches.push_back(breach); });
    ASSERT_GT(game.framesUntil([&] { return game.count<SplittingCollectible>() == 2; }, 3000), 0);
    game.wait(30);
    EXPECT_THAT(breaches, testing::IsEmpty());
}

// An object that plays an effect of its own on the frames of its clock that `plays` picks.
struct Chime : Renderable {
    Chime(const Art& art, Level& level, Cell cell, EffectName effect, std::function<bool(int)> plays)
        : Renderable(art, level, cell), effect(effect), plays(std::move(plays)) {}
    void update() override {
        // Twice in one frame is one start.
        if (plays(clock++))
            for (int twice = 0; twice < 2; ++twice) level.effects.playSound(effect, 1.4);
    }
    EffectName effect;
    std::function<bool(int)> plays;
    int clock = 0;
};

TEST_F(RuleChecker_, FindsAnObjectThatStartsItsOwnEffectAgainWithinAFewFrames) {
    struct Case {
        EffectName effect;
        int gap;
        bool breaks;
    };
    for (const auto& [effect, gap, breaks] :
         {Case{"chilli_melt", 2, true}, Case{"chilli_melt", 4, true}, Case{"chilli_melt", 5, false},
          Case{"cherry_transport_new", 1, false}, Case{"alien_morph_out", 4, false}, Case{"explosion", 2, false}}) {
        RuleChecker fresh;
        auto& chime =
            game.level().addActive<Chime>("SnowBall", {3, 1}, effect, [gap](int clock) { return clock % gap == 0; });
        std::optional<std::string> found;
        for (int frame = 0; frame < 3 * gap && !found; ++frame) {
            game.wait();
            found = fresh.check();
        }
        chime.dead = true;
        if (breaks)
            EXPECT_THAT(found,
                        Optional(AllOf(HasSubstr(fmt::format("SnowBall starts the effect \"{}\"", effect.text())),
                                       HasSubstr(fmt::format("again {} frames after", gap)))));
        else EXPECT_EQ(found, std::nullopt) << effect.text() << " every " << gap << " frames";
    }
}

// An object that asks on every frame for a loop, which goes on if it already runs.
struct Drone : Renderable {
    using Renderable::Renderable;
    void update() override { level.effects.loopSound("narwhal_drill", 0.7); }
};

TEST_F(RuleChecker_, LetsALoopThatAPopupSilencedStartAgainButNotOneThatItsSourceEnded) {
    for (const bool silenced : {true, false}) {
        RuleChecker fresh;
        auto& drone = game.level().addActive<Drone>("SnowBall", {3, 1});
        std::optional<std::string> found;
        for (int frame = 0; frame < 8 && !found; ++frame) {
            if (frame == 2 && silenced) Controller::instance().popup->open("complete");
            if (frame == 2 && !silenced) game.level().effects.fadeLoopSound("narwhal_drill", -1);
            game.wait();
            found = fresh.check();
        }
        drone.dead = true;
        game.level().effects.stopSound("narwhal_drill");
        if (silenced) EXPECT_EQ(found, std::nullopt) << "the popup stops every sound, and the level goes on";
        else EXPECT_THAT(found, Optional(HasSubstr("starts the effect \"narwhal_drill\" again")));
    }
}

TEST_F(RuleChecker_, LetsSeveralSourcesEachStartAnEffectOnce) {
    // Two objects a frame apart, and the level's own rules in between: each starts it once.
    for (int first : {0, 1})
        game.level().addActive<Chime>("SnowBall", {3, 1}, EffectName("worm_dig"),
                                      [=](int clock) { return clock == first + 1; });
    for (int frame = 0; frame < 6; ++frame) {
        if (frame == 2) game.level().effects.playSound("worm_dig");
        game.wait();
        ASSERT_EQ(rules.check(), std::nullopt) << "frame " << frame;
    }
    game.level().effects.playSound("worm_dig");
    game.wait();
    EXPECT_THAT(rules.check(), Optional(HasSubstr("the level starts the effect \"worm_dig\" again 4 frames")));
}

}  // namespace
}  // namespace gelatrix
