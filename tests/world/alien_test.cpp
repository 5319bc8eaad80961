#include <gtest/gtest.h>

#include "driver/rule_checker.hpp"
#include "support/playground.hpp"
#include "world/enemies/alien_enemy.hpp"
#include "world/enemies/alien_ship.hpp"
#include "world/enemies/balloon_kid.hpp"
#include "world/enemies/simple_enemy.hpp"

namespace gelatrix {
namespace {

const Playground::Legend LEGEND{{'A', "alien_enemy"}, {'S', "alien_ship"}, {'k', "balloon_kid"}};

int framesUntilLabel(Playground& game, const Clip& clip, std::string_view label) {
    return game.framesUntil([&] { return clip.currentLabel() == label; }, 400);
}

void awaitLanding(Playground& game) {
    const AlienShip& ship = game.first<AlienShip>();
    ASSERT_GT(game.framesUntil([&] { return ship.altitude == AlienShip::ALTITUDE; }, 400), 0);
}

// Player 1 steps right, under the first ship, and waits for the controls.
AlienShip& board(Playground& game) {
    awaitLanding(game);
    game.hold(KeyCode::Right, 3);
    game.wait(25);
    return game.first<AlienShip>();
}

void fly(Playground& game, KeyCode key, int cells) {
    for (int i = 0; i < cells; ++i) {
        game.hold(key);
        game.wait(6);
    }
}

TEST(Alien, MirrorsThePlayerInDisguiseAndShowsItselfAtRest) {
    Playground game{{"#######", "#1....#", "#######", "#A....#", "#A....#", "#######"}, LEGEND};
    AlienEnemy& alien = game.first<AlienEnemy>();
    game.wait(5);
    EXPECT_EQ(alien.currentLabel(), "DownStand");

    game.hold(KeyCode::Right, 14);
    EXPECT_EQ(alien.currentLabel(), "Clone");
    EXPECT_EQ(alien.position(), (Cell{3, 3}).anchor());
    EXPECT_EQ(framesUntilLabel(game, alien, "RightStand"), 1 + 20);
    EXPECT_EQ(std::ranges::count(game.sounds, "alien_morph_in"), 1);
    EXPECT_EQ(std::ranges::count(game.sounds, "alien_morph_out"), 1);
}

TEST(Alien, SquashesAPlayerItTouchesThenLaughsAndCopiesTheOther) {
    Playground game{{"########", "#A...1##", "########", "####2..#", "########"}, LEGEND};
    AlienEnemy& alien = game.first<AlienEnemy>();

    // It begins as player 2, who is nearer, and changes its mind only at its next choice.
    game.hold(KeyCode::D, 14);
    EXPECT_EQ(alien.cell, (Cell{3, 1}));
    game.stage().pressKey(KeyCode::Right);
    EXPECT_EQ(game.framesUntil([&] { return alien.cell.x > 3; }), 61 + 2 - 14);

    EXPECT_EQ(game.framesUntil([&] { return game.player(1).dead; }), 7);  // from 30 pixels away to 24
    ASSERT_GT(framesUntilLabel(game, alien, "Happy"), 0);
    EXPECT_GT(framesUntilLabel(game, alien, game.player(2).currentLabel()), 0);
    EXPECT_GT(std::ranges::count(game.sounds, "alien3"), 0);
    game.hold(KeyCode::A, 8);
    EXPECT_EQ(alien.cell, (Cell{4, 1}));
}

TEST(Alien, KeepsItsCellFromAPlayerWhoWalksInOnItsDisguise) {
    // The disguise copies each step, but the wall keeps it where it is.
    Playground game{{"#####", "#1.A#", "#####"}, LEGEND};
    const AlienEnemy& alien = game.first<AlienEnemy>();
    game.stage().pressKey(KeyCode::Right);
    ASSERT_GT(game.framesUntil([&] { return game.player().dead; }), 0);
    game.stage().releaseKey(KeyCode::Right);
    game.wait();
    ASSERT_NE(alien.disguise(), nullptr);
    EXPECT_EQ(alien.disguise()->cell, (Cell{3, 1}));
    EXPECT_EQ(game.tile(3, 1).itemInside, alien.disguise());
}

// Player 2 walks in on the disguise beside it, which copies it and which the other disguise keeps from stepping on;
// a frame later the other disguise, copying player 1, would walk in on player 2 too. Once player 2 is squashed, the
// first alien copies player 1 as well, from that same cell: two aliens stacked as one.
TEST(Alien, DoesNotWalkInOnAPlayerWhereAnotherAlienStands) {
    Playground game{{"#######", "###.1##", "#.2AA.#", "#######"}, LEGEND};
    const std::vector<AlienEnemy*> aliens = game.all<AlienEnemy>();
    ASSERT_EQ(aliens.size(), 2U);
    RuleChecker rules;
    const auto play = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            game.wait();
            ASSERT_EQ(rules.check(), std::nullopt) << "frame " << game.level().frameNumber;
        }
    };
    game.stage().pressKey(KeyCode::D);
    play(1);
    game.stage().pressKey(KeyCode::Left);
    play(2);
    game.stage().releaseKey(KeyCode::D);
    play(1);
    game.stage().releaseKey(KeyCode::Left);
    play(30);

    ASSERT_TRUE(game.player(2).dead);
    EXPECT_EQ(aliens[0]->cell, (Cell{3, 2}));
    EXPECT_EQ(aliens[1]->cell, (Cell{4, 2}));
    EXPECT_EQ(game.tile(4, 2).itemInside, aliens[1]->disguise());
}

// Player 1 walks in on the disguise, whose wall keeps it from walking off as it copies the player; the chaser in the
// pocket below must not follow the player into the alien's cell.
TEST(Alien, NoEnemyFollowsAPlayerWhoWalksInOnADisguise) {
    Playground game{{"#####", "#1.A#", "###g#", "#####"}, {{'A', "alien_enemy"}, {'g', "14"}}};
    const AlienEnemy& alien = game.first<AlienEnemy>();
    const SimpleEnemy& chaser = game.first<SimpleEnemy>();
    RuleChecker rules;
    game.wait(5);
    ASSERT_NE(alien.disguise(), nullptr);
    game.stage().pressKey(KeyCode::Right);
    for (int frame = 0; frame < 40; ++frame) {
        game.wait();
        ASSERT_EQ(rules.check(), std::nullopt) << "frame " << game.level().frameNumber;
    }
    EXPECT_TRUE(game.player(1).dead);
    EXPECT_EQ(chaser.cell, (Cell{3, 2}));
}

TEST(Alien, AShipLetsGoOfACloneThatIsReplaced) {
    Playground game{{"#########", "#AS....##", "#########", "#1.######", "######2.#", "#########"}, LEGEND};
    AlienShip& ship = board(game);
    ASSERT_TRUE(ship.playerInside && !ship.realRider());
    game.player(1).die();
    game.wait(100);
    // The new clone appears under the ship, and is taken up in its turn.
    ASSERT_TRUE(ship.playerInside);
    EXPECT_EQ(ship.playerInside->number, 2);
}

// Player 2 comes nearer while player 1's disguise fires and the alien shows the disguise; at its next choice the
// alien copies player 2, who stands, and so shows itself again at once: a morph each way in one frame, a few frames
// after it last showed itself.
TEST(Alien, ShowsItselfAgainAtOnceWhenItCopiesAPlayerWhoStandsStill) {
    Playground game{{"###########", "#1.......2#", "#.........#", "#....A....#", "#.........#", "###########"}, LEGEND};
    const AlienEnemy& alien = game.first<AlienEnemy>();
    RuleChecker rules;
    const auto play = [&](std::optional<KeyCode> key, int frames) {
        for (int i = 0; i < frames; ++i) {
            if (key) game.hold(*key);
            else game.wait();
            ASSERT_EQ(rules.check(), std::nullopt);
        }
    };
    play(KeyCode::A, 12);
    play(std::nullopt, 11);
    play(KeyCode::Space, 1);
    play(std::nullopt, 1);
    ASSERT_EQ(alien.currentLabel(), "Clone");
    while (alien.currentLabel() == "Clone") play(std::nullopt, 1);
    const int shown = game.level().frameNumber;
    play(KeyCode::Space, 1);
    play(std::nullopt, 1);
    ASSERT_EQ(alien.currentLabel(), "Clone");

    game.sounds.clear();
    while (alien.currentLabel() == "Clone") play(std::nullopt, 1);
    EXPECT_EQ(game.level().frameNumber - shown, 4);
    EXPECT_EQ(alien.currentLabel(), "LeftStand");
    EXPECT_EQ(std::ranges::count(game.sounds, "alien_morph_in"), 1);
    EXPECT_EQ(std::ranges::count(game.sounds, "alien_morph_out"), 1);
}

TEST(AlienShip, TakesNobodyUntilItHasLanded) {
    Playground game{{"#####", "#1S.#", "#####"}, LEGEND};
    AlienShip& ship = game.first<AlienShip>();
    game.hold(KeyCode::Right, 3);
    EXPECT_EQ(ship.altitude, 580);
    awaitLanding(game);
    EXPECT_FALSE(ship.playerInside);
    game.wait();
    EXPECT_EQ(ship.currentLabel(), "BeamUp");
    EXPECT_EQ(game.framesUntil([&] { return !game.player().visible; }), 3);
}

TEST(AlienShip, CarriesItsRiderOverTheMazeTakesFruitAndDropsItOnFreeGroundOnly) {
    Playground game{{"#########", "#1S=ia.#a", "#########"}, LEGEND};
    AlienShip& ship = board(game);
    Player& rider = game.player();
    rider.die();
    EXPECT_FALSE(rider.dead);

    fly(game, KeyCode::Right, 2);
    game.hold(KeyCode::Space);
    EXPECT_EQ(ship.currentLabel(), "RedLight");
    EXPECT_EQ(framesUntilLabel(game, ship, "Move"), 14);

    fly(game, KeyCode::Right, 4);
    EXPECT_EQ(rider.score.value(), 50);
    EXPECT_EQ(rider.cell, (Cell{6, 1}));

    game.hold(KeyCode::Space);
    EXPECT_EQ(game.framesUntil([&] { return rider.visible; }), 12);
    game.wait(60);
    EXPECT_EQ(ship.currentLabel(), "Idle");
    game.hold(KeyCode::Left, 8);
    game.hold(KeyCode::Right, 6);
    EXPECT_EQ(ship.playerInside, &rider);
}

// The player walks down into the cannon and is fired right, under the ship, to the far wall.
TEST(AlienShip, ThatTakesUpAPlayerFlyingFromACannonLeavesNoClaimWhereTheFlightEnded) {
    Playground game{{"##########",  //
                     "##1#######",  //
                     "#c..######",  //
                     "#....S...#",  //
                     "#...######",  //
                     "##########"},
                    {{'c', "@cannon"}, {'S', "alien_ship"}}};
    game.hold(KeyCode::Down, 12);
    awaitLanding(game);
    Player& player = game.player();
    ASSERT_TRUE(player.cannon);
    game.hold(KeyCode::Right, 14);
    game.hold(KeyCode::Space);
    const AlienShip& ship = game.first<AlienShip>();
    ASSERT_GT(game.framesUntil([&] { return ship.playerInside == &player; }, 20), 0);

    // It flies on to the wall all the same, and only then is carried back up into the ship.
    ASSERT_GT(game.framesUntil([&] { return !player.isBullet(); }, 20), 0);
    EXPECT_EQ(player.cell, (Cell{8, 3}));
    ASSERT_GT(game.framesUntil([&] { return player.cell == ship.cell; }, 60), 0);
    EXPECT_EQ(player.position(), ship.position());
    for (int x = 4; x <= 8; ++x) EXPECT_FALSE(game.tile(x, 3).isTaken()) << "cell (" << x << ", 3)";
}

TEST(AlienShip, KeepsACellAwayFromAnotherInItsRowAndItsLightShowsEachFlavour) {
    Playground game{{"########", "#1S...S#", "########"}, LEGEND};
    AlienShip& ship = board(game);
    fly(game, KeyCode::Right, 4);
    EXPECT_EQ(ship.cell, (Cell{4, 1}));

    Clip& light = ship.child("light");
    for (const Flavor& flavor : FLAVORS) {
        light.gotoAndStop(flavor.colour);
        EXPECT_EQ(light.currentLabel(), flavor.artClass);
    }
}

TEST(AlienShip, FliesHomeWhenItsLastRiderDiesAndAnotherPlayerNeedsIt) {
    for (const auto& [row, home] : {std::pair{"#2######", 2}, {"########", 6}}) {
        Playground game{{"########", "#1S....#", "########", row, "########"}, LEGEND};
        AlienShip& ship = board(game);
        fly(game, KeyCode::Right, 4);
        game.hold(KeyCode::Space);
        game.wait(30);
        game.player().die();
        double highest = 0;
        game.framesUntil([&] { return highest = std::max(highest, ship.altitude), false; }, 200);
        EXPECT_EQ(highest >= 260, home == 2);
        EXPECT_EQ(ship.position(), (Cell{home, 1}).anchor());
        EXPECT_EQ(ship.altitude, AlienShip::ALTITUDE);
    }
}

TEST(AlienShip, ThatHasBlownUpDropsInWithoutFlyingHomeWhenItsLastRiderDies) {
    Playground game{{"########", "#1S....#", "########", "#2######", "########"}, LEGEND};
    AlienShip& ship = board(game);
    fly(game, KeyCode::Right, 4);
    game.hold(KeyCode::Space);
    game.wait(30);
    ship.explode();
    game.wait(20);
    game.player().die();
    ASSERT_GT(game.framesUntil([&] { return ship.altitude == 600; }), 0);
    EXPECT_EQ(ship.position(), (Cell{2, 1}).anchor());
    double lowest = ship.altitude;
    bool falling = true;
    game.framesUntil([&] { return falling &= ship.altitude <= lowest, lowest = ship.altitude, false; }, 200);
    EXPECT_TRUE(falling);
    EXPECT_EQ(ship.altitude, AlienShip::ALTITUDE);
}

// The kid is hemmed in, and must cry and get over it all the same.
TEST(AlienShip, ExplodesOnABalloonWithItsRiderAndDropsInAgain) {
    Playground game{{"########", "#1S=k=2#", "########"}, LEGEND, {.paths = {{{4, 1}, {{3, 1}, {5, 1}}}}}};
    AlienShip& ship = board(game);
    BalloonKid& kid = game.first<BalloonKid>();
    ASSERT_EQ(kid.currentLabel(), "IdleWithBalloon");
    fly(game, KeyCode::Right, 1);
    game.hold(KeyCode::Right);
    EXPECT_TRUE(game.player().dead);
    EXPECT_EQ(framesUntilLabel(game, ship, "Invisible"), 2);
    EXPECT_EQ(kid.currentLabel(), "Sad");
    EXPECT_EQ(game.framesUntil([&] { return ship.altitude == 600; }), 14 + 58);
    EXPECT_EQ(ship.position(), (Cell{2, 1}).anchor());

    awaitLanding(game);
    EXPECT_EQ(ship.position(), (Cell{2, 1}).anchor());
    EXPECT_EQ(kid.currentLabel(), "Idle");
    EXPECT_EQ(std::ranges::count(game.sounds, "kid_sad"), 1);
}

TEST(AlienShip, AKidThatWalksUnderItHasOnlyOneBalloonToLose) {
    Playground game{{"############", "#k......S.#1", "############"}, LEGEND, {.paths = {{{1, 1}, {{1, 1}, {9, 1}}}}}};
    BalloonKid& kid = game.first<BalloonKid>();
    ASSERT_GT(framesUntilLabel(game, kid, "Sad"), 0);
    const Point where = kid.position();
    EXPECT_EQ(framesUntilLabel(game, kid, "RightWalk"), kid.animation().totalFrames());
    EXPECT_EQ(kid.position(), where);
    game.wait(600);
    EXPECT_EQ(std::ranges::count(game.sounds, "explosion"), 1);
}

TEST(AlienShip, AShipThatIsStillDroppingInLeavesTheBalloonWhole) {
    Playground game{{"############", "#kS.......#1", "############"}, LEGEND, {.paths = {{{1, 1}, {{1, 1}, {9, 1}}}}}};
    BalloonKid& kid = game.first<BalloonKid>();
    game.wait(10);
    EXPECT_EQ(kid.cell, (Cell{2, 1}));
    EXPECT_EQ(kid.currentLabel(), "RightWalkWithBalloon");
    ASSERT_GT(framesUntilLabel(game, kid, "Sad"), 0);
    EXPECT_EQ(std::ranges::count(game.sounds, "explosion"), 1);
}

}  // namespace
}  // namespace gelatrix
