/*
 * Plays small levels drawn as text and checks, to the frame, what floor tiles do to players,
 * walkers, ice and rays. The legend turns each letter of a row into item codes, the two key
 * helpers bring a player onto a tile or send a ray over it, and the tests then count frames until
 * a label, a block or a death shows. A count starts after the helper returns, so the nine frames
 * of a step have to be taken off where the clock began earlier.
 */
#include <gtest/gtest.h>

#include "support/playground.hpp"
#include "world/floors/campfire.hpp"
#include "world/floors/telepad.hpp"
#include "world/ice_tile.hpp"

namespace gelatrix {
namespace {

// Codes in one string share a cell, so 'C' puts a campfire and an ice block, 31, on the same tile.
// Letters that are not listed here, such as 'i' for ice, come from the playground itself.
const Playground::Legend FLOORS{
    {'c', "28"},          {'C', "28 31"},   {'f', "29"},        {'x', "30"},       {'v', "27"},
    {'<', "24"},          {'t', "telepad"}, {'p', "power_pad"}, {'_', "icefloor"}, {'*', "snowflake_pad"},
    {'G', "goo_tile 31"}, {'e', "14"}};

// Two frames to turn, one to set off, and the step itself.
void stepRight(Playground& game) {
    game.hold(KeyCode::Right, 3);
    game.wait(6);
}

// The press of Right only turns the player; it ends before a step would set off, so the ray starts
// from the cell where the player stands.
void fireRight(Playground& game) {
    game.hold(KeyCode::Right);
    game.hold(KeyCode::Space);
}

TEST(Campfire, BurnsOnePlayerAndThenStaysOut) {
    Playground game{{"#####", "#1c2#", "#####"}, FLOORS};
    stepRight(game);
    EXPECT_TRUE(game.player().dead);
    game.wait(300);
    EXPECT_EQ(game.first<Campfire>().currentLabel(), "Unlit");
}

TEST(Campfire, RelightsAfterItsIceIsGoneUnderWhoeverLingers) {
    Playground game{{"####", "#1C#", "####"}, FLOORS};
    const Campfire& fire = game.first<Campfire>();
    game.wait(200);
    EXPECT_FALSE(fire.isLit());

    game.tile(2, 1).ice()->removeBlock();
    stepRight(game);
    // The relighting clock starts when the block goes, not when the player arrives: nine of its
    // 101 frames pass in stepRight, which leaves 92. The fire kills 76 frames into Lighting and
    // reads Lit 11 frames later, so it is deadly before the label says so.
    EXPECT_EQ(game.framesUntil([&] { return fire.currentLabel() == "Lighting"; }), 101 - 9);
    EXPECT_EQ(game.framesUntil([&] { return game.player().dead; }), 76);
    EXPECT_EQ(game.framesUntil([&] { return fire.currentLabel() == "Lit"; }), 11);
}

TEST(Pads, AFlamePadMeltsItsOwnBlockWithOneHiss) {
    Playground game{{"######", "#1.f.#", "######"}, FLOORS};
    fireRight(game);
    game.wait(70);
    EXPECT_TRUE(game.tile(2, 1).ice() && !game.tile(3, 1).ice() && game.tile(4, 1).ice());
    EXPECT_EQ(std::ranges::count(game.sounds, "flametile"), 1);
}

TEST(Pads, GooCoversABlockAfterSixtyFrames) {
    Playground game{{"####", "#1G#", "####"}, FLOORS};
    EXPECT_EQ(game.framesUntil([&] { return game.tile(2, 1).ice()->state() == IceTile::State::GooCover; }), 60);
}

TEST(Pads, ASnowflakeRegrowsItsBlockButNotUnderAPlayer) {
    Playground game{{"#####", "#1*.#", "#####"}, FLOORS};
    const auto hasIce = [&] { return game.tile(2, 1).ice() != nullptr; };
    game.tile(2, 1).ice()->removeBlock();
    EXPECT_EQ(game.framesUntil(hasIce), 151);

    game.tile(2, 1).ice()->removeBlock();
    stepRight(game);
    // -1 means that the 200 frames ran out first, and that is more than the 151 an empty pad
    // needs. The wait does not start afresh when the player leaves: the block is back within the
    // nine frames of the next step.
    EXPECT_EQ(game.framesUntil(hasIce, 200), -1);
    stepRight(game);
    EXPECT_TRUE(hasIce());
}

TEST(Pads, OneStepRightEndsWhereTheFloorDecides) {
    const std::vector<std::pair<std::string, int>> cases{
        {"#1___..#", 5},  // slides off the far end
        {"#1__i..#", 3},  // or up to an obstacle
        {"#1x....#", 1},
        {"#1t....#", 2},  // a telepad without a partner is plain floor
    };
    for (const auto& [row, column] : cases) {
        Playground game{{"########", row, "########"}, FLOORS};
        stepRight(game);
        game.wait(40);
        EXPECT_EQ(game.player().cell.x, column) << row;
    }
}

TEST(Pads, APowerPadHurriesWalkersAndRays) {
    const auto frames = [](const std::string& row, bool firing) {
        Playground game{{"#######", row, "#######"}, FLOORS};
        if (firing) fireRight(game);
        // A shot is timed until its ray lays the block in cell 5, the last open one; a walker,
        // until it has killed the player.
        return game.framesUntil([&] { return firing ? game.tile(5, 1).ice() != nullptr : game.player().dead; });
    };
    EXPECT_EQ(frames("#1....#", true) - frames("#1pp..#", true), 4);
    EXPECT_LT(frames("#1.pp.e", false), frames("#1....e", false));
}

TEST(Telepad, SendsAPlayerToItsPartnerAndLightsBothForAWhile) {
    Playground game{{"#######", "#1t#t.#", "#######"}, FLOORS, {.paths = {}, .pairs = {{{2, 1}, {4, 1}}}}};
    const auto effectsOff = [&] {
        return std::ranges::count(game.level().staticArray, "Off", &Renderable::currentLabel);
    };
    stepRight(game);
    EXPECT_EQ(game.tile(4, 1).player(), &game.player());
    EXPECT_TRUE(game.tile(2, 1).isEmpty());
    EXPECT_EQ(effectsOff(), 0);
    game.wait(30);
    EXPECT_EQ(effectsOff(), 2);
}

TEST(Telepad, KeepsAPlayerDarkAndSilentWhileALivingWalkerHoldsItsPartnerAndSendsItOnceThatClears) {
    for (const bool partnerLives : {true, false}) {
        SCOPED_TRACE(partnerLives ? "player 2 lives" : "player 2 is dead");
        Playground game{{"#######", "#1t#T.#", "#######"},
                        {{'t', "telepad"}, {'T', "telepad 2"}},
                        {.paths = {}, .pairs = {{{2, 1}, {4, 1}}}}};
        const auto lit = [&] {
            return std::ranges::count(game.level().staticArray, "Off", &Renderable::currentLabel) == 0;
        };
        const auto sent = [&] { return std::ranges::count(game.sounds, "cherry_transport_new"); };
        Player& two = game.player(2);
        if (!partnerLives) two.die();
        stepRight(game);
        const Player& one = game.player();
        EXPECT_EQ(one.cell, (Cell{partnerLives ? 2 : 4, 1}));
        EXPECT_EQ(one.position(), one.cell.anchor());
        EXPECT_EQ(game.tile(one.cell.x, one.cell.y).itemInside, &one);
        // A dead player's hold on the partner cell gives way to the arrival.
        EXPECT_EQ(game.tile(4, 1).itemInside, partnerLives ? &two : &one);
        EXPECT_EQ(lit(), !partnerLives);
        EXPECT_EQ(sent() > 0, !partnerLives);
        if (!partnerLives) continue;

        // Player 2 steps off the partner pad, and player 1, who has stood by, goes at once.
        game.wait(20);
        game.sounds.clear();
        game.hold(KeyCode::D, 3);
        EXPECT_EQ(two.cell, (Cell{5, 1}));
        // A mover's cell changes as it sets off, so the partner pad counts as clear at once, and
        // the transfer follows one frame later without a key from player 1.
        EXPECT_EQ(game.framesUntil([&] { return one.cell == Cell{4, 1}; }), 1);
        EXPECT_EQ(game.tile(4, 1).itemInside, &one);
        EXPECT_TRUE(game.tile(2, 1).isEmpty());
        EXPECT_TRUE(lit());
        EXPECT_EQ(sent(), 1);
        // Once sent, it stays.
        game.wait(60);
        EXPECT_EQ(one.cell, (Cell{4, 1}));
    }
}

TEST(Telepad, HoldsAPlayerWhoStepsStraightOntoAnotherForTwentyFiveFrames) {
    Playground game{{"##########", "#1t#tt#t.#", "##########"},
                    FLOORS,
                    {.paths = {}, .pairs = {{{2, 1}, {4, 1}}, {{5, 1}, {7, 1}}}}};
    stepRight(game);
    game.hold(KeyCode::Right, 3);
    const Player& player = game.player();
    EXPECT_EQ(game.framesUntil([&] { return player.cell.x == 7; }), 5);
    const double there = player.x;
    // The key stays down through the count, so the first change of x marks the end of the hold.
    game.stage().pressKey(KeyCode::Right);
    EXPECT_EQ(game.framesUntil([&] { return player.x != there; }), 25);
}

TEST(IceRay, FollowsArrowsAndTelepadsUpToAnInvisibleTile) {
    Playground game{{"########",  //
                     "#1t#t.v#",  //
                     "######.#",  //
                     "#.x.t.<#",  //
                     "########"},
                    FLOORS,
                    {.paths = {}, .pairs = {{{2, 1}, {4, 1}}}}};
    fireRight(game);
    game.wait(40);
    std::vector<Cell> blocks;
    for (const IceTile* block : game.all<IceTile>()) blocks.push_back(block->cell);
    // The blocks come in the order in which the ray laid them. The linked pads at (2,1) and (4,1)
    // get none, the unlinked one at (4,3) is iced like plain floor, and the last block is at 3
    // because the invisible tile is at 2.
    EXPECT_EQ(blocks, (std::vector<Cell>{{5, 1}, {6, 1}, {6, 2}, {6, 3}, {5, 3}, {4, 3}, {3, 3}}));
    EXPECT_EQ(game.all<Telepad>().back()->currentLabel(), "Unlinked");
}

}  // namespace
}  // namespace gelatrix
