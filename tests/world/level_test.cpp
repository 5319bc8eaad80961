/*
 * Plays small hand-drawn grids through the game and checks when a level is won, lost, restarted or
 * left, and what is then on screen. A Playground is built from rows of characters, with an
 * optional legend and extras such as the level number. The tests then act on its objects directly
 * or by script lines and let frames pass. Frame counts run from wherever the last wait ended, so
 * the order of the calls matters.
 */
#include <gmock/gmock.h>

#include "api/cog_api.hpp"
#include "driver/campaign.hpp"
#include "folders.hpp"
#include "game/brimora_game.hpp"
#include "game/score.hpp"
#include "platform/display/surface.hpp"
#include "support/playground.hpp"
#include "ui/text_box.hpp"
#include "world/controller.hpp"
#include "world/fruit/collectible.hpp"
#include "world/ice_tile.hpp"

namespace gelatrix {
namespace {

// The clip must be on screen already, since the result is dereferenced, and must be a TextBox, or
// the reference cast throws std::bad_cast.
std::string textOf(Playground& game, std::string_view name) {
    return dynamic_cast<TextBox&>(*game.findVisible(name)).text();
}

void takeAllFruit(Playground& game) {
    for (Collectible* fruit : game.all<Collectible>()) fruit->collect(game.player());
}

TEST(Level, ShowsOneWaveAtATimeAndSpendsAFrameOnEachKindThatItLacks) {
    Playground game{{"#1a.b#"}, {{'b', "3"}}};
    const Collectible& bananas = *game.all<Collectible>()[1];
    game.wait(40);
    EXPECT_FALSE(bananas.visible);
    game.first<Collectible>().collect(game.player());
    // One frame goes by for each kind passed over, so the number of frames comes out as the kind's
    // own number.
    EXPECT_EQ(game.framesUntil([&] { return bananas.visible; }), fruitKind("Bananas"));

    const Clip& badge = *game.findVisible("CollectibleIndicator")->asClip();
    EXPECT_EQ(badge.currentLabel(), "Bananas1");
    EXPECT_EQ(badge.position(), (Point{102, 514}));
    EXPECT_EQ(textOf(game, "score"), "0050");
    EXPECT_EQ(textOf(game, "timeMinutes") + textOf(game, "timeSeconds"), "0159");
}

TEST(Level, IsWonFiftyFramesAfterItsLastWaveEvenIfEveryoneThenDies) {
    Playground game{{"#1a#"}};
    takeAllFruit(game);
    game.runUntil([&] { return game.level().isCompleted(); }, 30);
    game.player().die();
    EXPECT_EQ(game.framesUntil([&] { return game.level().ended; }), 50);
    EXPECT_EQ(game.field("popup"), "complete");
    // The one fruit gives 50 points, and the time bonus counts whole steps only: 2954 / 50 is cut
    // to 59, times 10 is 590. That makes 640, where the total shown below comes to rest.
    EXPECT_EQ(Score::value(), 50 + (3025 - 71) / 50 * 10);
    EXPECT_TRUE(BrimoraGame::getLevelUnlocked(3));
    EXPECT_EQ(BrimoraGame::sound_manager().currentTrack(), SoundManager::WIN);

    game.wait(17);
    EXPECT_EQ(textOf(game, "totalScore"), "00000441");
    game.wait(200);
    EXPECT_EQ(textOf(game, "totalScore"), "00000640");
    EXPECT_EQ(game.field("popup"), "complete");
}

TEST(Level, NamesTheLivingPlayerWithMostPointsOrADraw) {
    // Death alone does not decide it: with player one dead, 200 to 100 goes to player two, but 120
    // to 0 still goes to player one, and 150 each is a draw.
    const struct {
        std::array<int, 2> points;
        bool firstDies;
        std::string popup;
        std::array<int, 4> wins;
    } cases[] = {{{0, 0}, false, "draw", {}},
                 {{50, 100}, false, "multiplayer", {0, 1}},
                 {{200, 100}, true, "multiplayer", {0, 1}},
                 {{120, 0}, true, "multiplayer", {1, 0}},
                 {{150, 150}, true, "draw", {}}};
    for (const auto& [points, firstDies, popup, wins] : cases) {
        Playground game{{"#1a2#"}};
        takeAllFruit(game);
        for (const int number : {1, 2}) game.player(number).score.set(points[number - 1]);
        if (firstDies) game.player(1).die();
        game.run("until won true 100\nwait 20");
        EXPECT_EQ(game.field("popup"), popup);
        EXPECT_EQ(Controller::instance().playerWins, wins);
        if (wins[1] > 0) {
            EXPECT_EQ(textOf(game, "title"), "Strawberry wins!");
        }
    }
}

TEST(Level, FailsAfterTheLastDeathAndSpaceThenRestartsIt) {
    Playground game{{"#1.2#"}};
    game.player(1).score.set(100);
    game.player(1).die();
    game.wait(200);
    game.player(2).die();
    EXPECT_EQ(game.framesUntil([&] { return game.level().ended; }), 119);
    EXPECT_EQ(Score::value(), 100);
    EXPECT_FALSE(BrimoraGame::getLevelUnlocked(3));

    game.wait(20);
    // The level stops counting when it ends: 200 frames before the second death and 119 after it
    // make 319, and the 20 just waited add nothing. Frame 1 can therefore only come from a
    // restart.
    EXPECT_EQ(game.level().frameNumber, 319);
    game.hold(KeyCode::Space);
    game.run("until frame 1 40");
    EXPECT_FALSE(game.player(1).dead);
    EXPECT_EQ(Score::value(), 0);
}

TEST(Level, TheResultShowsThePlayersOwnFlavour) {
    for (const bool won : {true, false}) {
        Playground game{{"#1.a#"}};
        Controller::instance().playerInfoList[0].flavor = 6;
        won ? takeAllFruit(game) : game.player().die();
        game.wait(200);
        EXPECT_EQ(game.findVisible("hero")->asClip()->currentLabel(), "licorice") << won;
    }
}

// The outer cells of each world's levels are drawn in its colour, which goes on to the edge of the view around a
// level that is smaller than it, rather than end in a rim of snow.
TEST(Level, ShowsItsWorldsColourBeyondTheGridAndSnowOnIt) {
    for (const auto& [number, beyond] : {std::pair{1, 0xFFF6FEFE}, {13, 0xFF485983}, {37, 0xFF241B55}}) {
        Playground game{{"#1.#"}, {}, {.levelNumber = number}};
        const Level& level = game.level();
        Surface view({0, 0, VIEW_SIZE, VIEW_SIZE});
        view.paint([&](const Painter& painter) { level.render(painter.translated(level.viewOffset)); });
        EXPECT_EQ(view.pixelAt({1.5, 1.5}), beyond) << "level " << number;
        EXPECT_EQ(view.pixelAt({VIEW_SIZE - 1.5, VIEW_SIZE - 1.5}), beyond) << "level " << number;
        // Pixels are read in view coordinates, so the cell's corner needs the offset that the
        // painter was given. Level 1 has the same colour beyond the grid as on the snow; levels 13
        // and 37 tell the two apart.
        EXPECT_EQ(view.pixelAt(level.viewOffset + Cell{2, 0}.corner() + Point{3.5, 3.5}), 0xFFF6FEFE) << number;
    }
}

TEST(Level, WithoutPlayersOrWallsRunsAndCountsNoPoints) {
    Playground game{{"w.c"}, {{'w', "13 15"}, {'c', "14"}}};
    game.wait(300);
    // No player is there to collect the fruit, so it is marked dead by hand, which clears the wave
    // as well. The win then brings no points, not even for time.
    game.first<Collectible>().dead = true;
    game.run("until won true 100");
    EXPECT_EQ(Score::value(), 0);
}

TEST(Controller, AHintHoldsTheLevelUntilItHasClosed) {
    for (const auto& [level, popup] : {std::pair{1, "help"}, {16, "hint11"}, {24, "hint10"}}) {
        Playground game{{"#1#"}, {}, {.levelNumber = level}};
        game.wait(100);
        EXPECT_EQ(game.field("popup"), popup);
        // Of the 100 frames waited the level has counted only 21, since the popup holds it from
        // then on.
        EXPECT_EQ(game.level().frameNumber, 21);
        game.hold(KeyCode::Space);
        EXPECT_EQ(game.framesUntil([&] { return game.findVisible("messageText"); }), 14 + 9);
        EXPECT_EQ(textOf(game, "messageText"), "Level " + std::to_string(level));
    }
}

TEST(Controller, TheLevelsNameStandsInTheMiddleOfTheView) {
    Playground game{{"#1#"}, {}, {.levelNumber = 7}};
    game.framesUntil([&] { return game.findVisible("messageText"); });
    game.wait(20);
    const Point middle = BrimoraGame::timeline().toStage().inverse() * game.locate("messageText");
    EXPECT_NEAR(middle.x, 275, 1);
    EXPECT_NEAR(middle.y, 275, 1);
}

TEST(Controller, TheLevelsNameLeavesWithIt) {
    Playground game{{"#1#"}, {}, {.levelNumber = 7}};
    // Waits until the name is up; without this the last check would pass even if the name had
    // never been shown.
    game.framesUntil([&] { return game.findVisible("messageText"); });
    Controller::requestQuit();
    game.run("until screen title_screen 40");
    EXPECT_FALSE(game.findVisible("messageText"));
}

TEST(Controller, TheOptionsMenuFreezesTheLevelsAnimations) {
    Playground game{{"#1i#"}};
    game.first<IceTile>().breakBlock();
    game.run("wait 5\nclick CogButton\nwait 100");
    EXPECT_EQ(game.first<IceTile>().animation().currentFrame(), 5);
    EXPECT_TRUE(game.first<IceTile>().opaque);
}

TEST(Controller, RRestartsOnceAndTellsTheShell) {
    Playground game{{"#1#a#"}};
    std::vector<std::string> heard;
    std::vector<Listener> listeners;
    for (const char* event : {"game", "End_Game", "Game_Play_Loaded", "Back_To_Start"}) {
        // The event name is captured by copy because the loop variable is gone when the listener
        // is called. The list heard is captured by reference and outlives the listeners, being
        // declared before them.
        listeners.push_back(game.stage().addEventListener(event, [&, event] { heard.emplace_back(event); }));
    }
    game.run("click CogButton\nwait 10");
    Score::set(500);
    game.hold(KeyCode::R, 20);
    heard.clear();
    game.wait(100);
    // ElementsAre wants exactly these in this order, so a second restart from the held key would
    // fail here, and so would Back_To_Start, which is listened for but must not come.
    EXPECT_THAT(heard, testing::ElementsAre("game", "End_Game", "Game_Play_Loaded"));
    EXPECT_EQ(Score::value(), 0);
    EXPECT_FALSE(CogAPI::isOpen() || Controller::isPaused());
}

TEST(Controller, RestartingOrGoingOnDoesNothingOnceTheGameHasEnded) {
    Playground game{{"#1#"}};
    Controller::requestQuit();
    game.run("until screen title_screen 40");
    Controller::restartLevel();
    Controller::nextLevel();
    EXPECT_FALSE(Controller::instance().level);
    EXPECT_EQ(Controller::instance().selectedLevel, 2);
}

TEST(Controller, TheLastLevelLeadsToTheCongratulations) {
    Playground game{{"#1a#"}, {}, {.levelNumber = 41}};
    takeAllFruit(game);
    game.run("until won true 100\nwait 20\nclick default_next\nuntil screen congrats 40");
    EXPECT_EQ(textOf(game, "scoreField"), "Total Score = 00000640");
}

// The state after every frame of a level's winning tape for two, with the window's picture drawn after each or not.
std::vector<std::string> playedStates(int level, bool drawn) {
    Driver game;
    std::vector<std::string> states;
    game.afterEachFrame = [&] {
        // Drawn before the state is read, so that anything the drawing changes shows up in the
        // same frame's state.
        if (drawn) game.picture();
        if (game.field("screen") == "game") states.push_back(game.state());
    };
    game.run(readTape(SOURCE_FOLDER / "tests/tapes", level, 2));
    return states;
}

TEST(Level, TheSameSeedAndKeysPlayTheSameFramesWhetherOrNotTheyAreDrawn) {
    // The first level, and one where much is left to chance: its volcano throws at random.
    for (const int level : {1, 12}) {
        const auto states = playedStates(level, false);
        // Guards against a tape that hardly reaches the game: two empty lists would compare as
        // equal.
        ASSERT_GT(states.size(), 300u);
        for (const bool drawn : {false, true}) {
            const auto again = playedStates(level, drawn);
            // The first run is the yardstick for two more, one undrawn and one drawn. The
            // comparison stops at the end of the shorter list, so both iterators must be at their
            // ends, or a run that broke off early would pass.
            const auto [first, second] = std::ranges::mismatch(states, again);
            EXPECT_TRUE(first == states.end() && second == again.end())
                << "level " << level << (drawn ? ", drawn" : "") << ": frame " << first - states.begin() << " differs";
        }
    }
}

}  // namespace
}  // namespace gelatrix
