/*
 * Plays the large set pieces through their whole cycles: a cannon that carries a player, a volcano
 * and a snow machine that throw blobs, tunnels, and the mothership that ends a level. Pieces named
 * with an @ in the legend cover several cells from the one marked in the grid. The tests wait for
 * a label to appear and then count frames to the next, so each count depends on the stage before
 * it. Sounds add up over a whole game, which is why their totals show what happened once and what
 * happened for each blob.
 */
#include <gtest/gtest.h>

#include "game/brimora_game.hpp"
#include "support/playground.hpp"
#include "world/controller.hpp"
#include "world/ice_tile.hpp"
#include "world/setpieces/cannon.hpp"
#include "world/setpieces/volcano.hpp"

namespace gelatrix {
namespace {

// The player stands above the mouth, and walks in.
struct CannonTest : testing::Test {
    Playground game{{"##########",  //
                     "##1#######",  //
                     "#c..######",  //
                     "#....ii..#",  //
                     "#...######",  //
                     "##########"},
                    {{'c', "@cannon"}}};

    // Twelve frames are enough for the cannon to take hold of the player but not to finish the
    // boarding, which one of the tests interrupts.
    CannonTest() { game.hold(KeyCode::Down, 12); }
};

TEST_F(CannonTest, CatchesAPlayerAndFiresItThroughIce) {
    game.wait(20);
    // The mouth, through which the player has just walked, is shut behind it.
    EXPECT_TRUE(game.tile(2, 2).wall);

    // The opposite key turns it by a quarter, to where a wall refuses the shot.
    game.hold(KeyCode::Down);
    EXPECT_EQ(game.first<Cannon>().currentLabel(), "Left");
    game.hold(KeyCode::Space);
    EXPECT_FALSE(game.player().isBullet());

    // Right is now the opposite of where the barrel points, so it takes two quarter turns, and the
    // hold has to last through both.
    game.hold(KeyCode::Right, 14);
    game.hold(KeyCode::Space);
    game.wait(60);
    // Column 8 is the last cell before the wall, beyond the ice in columns 5 and 6.
    EXPECT_EQ(game.player().cell, (Cell{8, 3}));
    EXPECT_TRUE(game.player().visible);
    EXPECT_EQ(game.count<IceTile>(), 0);
    // The total covers the refused shot as well, so that one made no such sound.
    EXPECT_EQ(std::ranges::count(game.sounds, "wall_hit"), 1);
}

TEST_F(CannonTest, LetsGoOfAPlayerWhoLosesTheMiddleCellWhileBoarding) {
    ASSERT_TRUE(game.player().cannon);
    // The block takes the middle cell from under the boarding. A player that was still held would
    // not answer the Up key below and get back to its first cell.
    IceTile::lay(game.level(), {2, 3}, IceTile::State::AddFillup);
    game.wait(30);
    game.hold(KeyCode::Up, 20);
    EXPECT_EQ(game.player().cell, (Cell{2, 1}));
}

// The only cell on which a blob can land is the one beside the player.
Playground::Rows besideAVolcano(char landing) {
    // The argument fills cell {6, 1}: '.' leaves it open, 'a' puts the last fruit there, and 'i'
    // closes the only place to land.
    return {"########", std::string("#V...1") + landing + '#', "#....###", "#....###", "########"};
}

TEST(Volcano, ThrowsTenBlobsToOneWhistleAndRests) {
    Playground game{besideAVolcano('.'), {{'V', "@volcano"}}};
    const auto shows = [&](const char* label) {
        return [&, label] { return game.first<Volcano>().currentLabel() == label; };
    };
    EXPECT_EQ(game.framesUntil(shows("Prepare")), 150);
    game.framesUntil(shows("Shoot"));
    EXPECT_EQ(game.count<Particle>(), 1);
    // The first blob leaves on the frame on which the label changes, and the other nine follow
    // within these 90 frames.
    EXPECT_EQ(game.framesUntil(shows("Stop")), 90);
    EXPECT_EQ(game.count<Particle>(), 10);

    // Taken while the ten blobs are in the air, to show below that none of them leaves a piece of
    // scenery behind when it lands.
    const auto scenery = game.level().staticArray.size();
    EXPECT_EQ(game.framesUntil(shows("Prepare")), 299);
    EXPECT_EQ(game.count<Particle>(), 0);
    EXPECT_EQ(game.level().staticArray.size(), scenery);
    EXPECT_EQ(std::ranges::count(game.sounds, "falling_sound"), 1);
    EXPECT_EQ(std::ranges::count(game.sounds, "volcano_hit"), 10);

    // The second warning is sounding now. The effects are shared by the whole program, so a loop
    // that is not stopped at the end of the game would play on without its volcano.
    EXPECT_TRUE(BrimoraGame::effects().isLooping("volcano_warning"));
    Controller::endGame();
    EXPECT_FALSE(BrimoraGame::effects().isLooping("volcano_warning"));
}

TEST(Particle, LandsOnWhateverHasComeOntoItsCell) {
    struct Case {
        const char* source;
        bool onIce;  // or else on the player
        int landsAfter;
        bool kills;
        bool leavesIce;
    };
    for (const Case& each :
         {Case{"@volcano", false, 73, true, false}, Case{"@volcano", true, 72, false, false},
          Case{"@snow_machine", false, 73, false, true}, Case{"@snow_machine", true, 72, false, true}}) {
        SCOPED_TRACE(testing::Message() << each.source << " onIce " << each.onIce);
        Playground game{besideAVolcano('.'), {{'V', each.source}}};
        game.framesUntil([&] { return game.count<Particle>() > 0; });
        const Particle& blob = game.first<Particle>();
        EXPECT_EQ(game.framesUntil([&] { return blob.currentLabel() == "Fall"; }), 106);

        // The ice goes down only once the blob falls, so its target was chosen while the cell was
        // free. A block is hit a frame sooner than a player. The blob from the volcano destroys
        // the block or kills the player; the snow harms neither and leaves ice in both cases.
        if (each.onIce) IceTile::lay(game.level(), {6, 1}, IceTile::State::Static);
        else game.stage().pressKey(KeyCode::Right);
        EXPECT_EQ(game.framesUntil([&] { return blob.currentLabel() == "Hit"; }), each.landsAfter);
        game.wait(40);
        EXPECT_EQ(game.player().dead, each.kills);
        EXPECT_EQ(game.tile(6, 1).ice() != nullptr, each.leavesIce);
    }
}

// A walker may hold the cell of a block that it stands on, as a small sponge does: the snow still finds the block.
TEST(Particle, OfSnowMakesNoSecondBlockUnderAWalkerOnABlock) {
    Playground game{besideAVolcano('.'), {{'V', "@snow_machine"}}};
    game.framesUntil([&] { return game.count<Particle>() > 0; });
    const Particle& blob = game.first<Particle>();
    game.framesUntil([&] { return blob.currentLabel() == "Fall"; });
    IceTile::lay(game.level(), {6, 1}, IceTile::State::Static);
    game.player().placeOn({6, 1});
    // This has to follow the laying of the block, so that the cell names the player as its
    // occupant and the ice beneath no longer shows in itemInside.
    game.tile(6, 1).itemInside = &game.player();
    game.framesUntil([&] { return blob.currentLabel() == "Hit"; });
    game.wait(1);
    EXPECT_EQ(game.count<IceTile>(), 1);
    EXPECT_EQ(std::ranges::count(game.sounds, "snowmachine_hit"), 0);
}

// In play a player walks out of the block that the snow lays over it; once the level is won it stands still to cheer.
TEST(Particle, OfSnowLaysNoBlockOverAPlayerOnceTheLevelIsWon) {
    Playground game{besideAVolcano('a'), {{'V', "@snow_machine"}}};
    std::vector<std::string> breaches;
    // Breaches are gathered over all the frames that follow and compared with an empty list at the
    // end.
    game.checkRules([&](const std::string& breach) { breaches.push_back(breach); });
    game.framesUntil([&] { return game.count<Particle>() > 0; });
    const Particle& blob = game.first<Particle>();
    game.framesUntil([&] { return blob.currentLabel() == "Fall"; });
    game.stage().pressKey(KeyCode::Right);  // onto the landing cell, for the last fruit
    game.framesUntil([&] { return blob.currentLabel() == "Hit"; });
    // These two checks guard the set-up: the fruit must be eaten, and the player must be on the
    // landing cell, by the time the snow comes down. Otherwise the rest would prove nothing.
    ASSERT_TRUE(game.level().isCompleted());
    const Player& player = game.player();
    ASSERT_EQ(player.cell, (Cell{6, 1}));
    game.wait(40);
    EXPECT_EQ(game.tile(6, 1).itemInside, &player);
    EXPECT_EQ(game.level().iceOn({6, 1}), nullptr);
    EXPECT_EQ(breaches, std::vector<std::string>{});
}

TEST(Particle, VanishesWithNowhereToLand) {
    Playground game{besideAVolcano('i'), {{'V', "@snow_machine"}}};
    game.framesUntil([&] { return game.count<Particle>() == 10; });
    // A blob flies for 106 frames before it would start to fall, longer than the 90 of a volley,
    // so all ten are in the air at once. The count starts with the last throw, and that blob goes
    // when its flight is over.
    EXPECT_EQ(game.framesUntil([&] { return game.count<Particle>() == 0; }), 106);
}

TEST(Tunnel, EachSectionHasItsWallsAndPassage) {
    // '#' is a tall wall, and 'o' is passage: tall, but no wall.
    const std::map<std::string, std::string> sections{{"vertical_up", "..... #o#.. ..... ..... "},
                                                      {"vertical_mid", "..... #o#.. ..... ..... "},
                                                      {"vertical_down", "..... #o#.. #o#.. ..... "},
                                                      {"horizontal_left", ".#... .o... .#... ..... "},
                                                      {"horizontal_mid", "#.... o.... #.... ..... "},
                                                      {"horizontal_right", "#.... o.... #.... ..... "},
                                                      {"cross", "##o## ooooo ##o## .#o#. "},
                                                      {"NE", "####. ooo#. ##o#. .#o#. "},
                                                      {"NW", "####. #ooo. #o##. #o#.. "},
                                                      {"SW", "..... #o##. #ooo. ####. "},
                                                      {"SE", "..... ##o#. ooo#. ####. "}};
    for (const auto& [name, expected] : sections) {
        Playground game{{"#.....", ".T....", "......", "......", "1....."}, {{'T', "@tunnel_" + name}}};
        std::string found;
        for (int y = 1; y <= 4; ++y, found += ' ') {
            // Tall adds 1 and wall adds 2: passage gives index 1, 'o', and a tall wall 3, '#'. The
            // rows are joined with a blank after each, hence the blank that ends each expected
            // string. The player stands in column 0, outside the cells that are read.
            for (int x = 1; x <= 5; ++x) found += ".o=#"[game.tile(x, y).tall + 2 * game.tile(x, y).wall];
        }
        EXPECT_EQ(found, expected) << name;
    }
}

TEST(Mothership, CarriesTheGameOnInPlaceOfTheResult) {
    for (const int number : {0, BrimoraGame::total_levels}) {  // before the first level, and on the last
        Playground game{
            {"#####", "#1am#", "#####"}, {{'m', "mothership"}}, {.paths = {}, .pairs = {}, .levelNumber = number}};
        // Nine frames are enough for the one step onto the fruit, which wins the level.
        game.hold(KeyCode::Right, 9);
        ASSERT_GT(game.framesUntil([&] { return game.level().won; }), 0);
        // By now no result has popped up although the level is won. Within 30 more frames the game
        // goes on by itself: from number 0 to level 1, and from the last level to the
        // congratulations.
        game.wait(312);
        EXPECT_EQ(game.field("popup"), "null");
        EXPECT_EQ(game.field("won"), "true");
        game.wait(30);
        if (number == BrimoraGame::total_levels) EXPECT_EQ(game.field("screen"), "congrats");
        else EXPECT_EQ(game.field("level"), "1");
    }
}

}  // namespace
}  // namespace gelatrix
