/*
 * Plays with simulated fingers alone: first from the title through the menus into a level, then
 * through moving, resetting, winning and going on to the next level. Both tests press buttons by
 * name through tap() and then read the game's state; where a key must stay down, a script holds
 * the finger instead.
 */
#include <gmock/gmock.h>

#include "support/menu_driver.hpp"
#include "support/playground.hpp"

namespace gelatrix {
namespace {

// The point is looked up once, so the finger lifts where it landed; the two seconds after it give
// the game time to react.
void tap(Driver& game, std::string_view name) {
    const Point point = game.locate(name);
    game.stage().beginTouch(1, point);
    game.wait(5);
    game.stage().endTouch(1, point);
    game.wait(2 * FRAME_RATE);
}

TEST(TouchPlay, FingersAloneLeadFromTheTitleIntoTheFirstLevel) {
    MenuDriver game;
    const std::pair<const char*, const char*> taps[] = {
        {"TitleScreenAdvanceButton", "main_menu"},
        {"PlayButton", "player_select"},
        {"spaceVituarlButton", "player_select"},
        {"arrowR", "player_select"},
        {"GoButton", "level_select"},
        {"button1", "game"},
    };
    for (const auto& [button, screen] : taps) {
        tap(game, button);
        ASSERT_EQ(game.screen(), screen) << "after " << button;
    }
    game.wait(2 * FRAME_RATE);
    tap(game, "ContinueGameButton1");

    EXPECT_EQ(game.field("level"), "1");
    const Player& player = *game.level().players.at(0);
    EXPECT_EQ(player.className(), "PlayerStrawberry");
    const int column = player.cell.x;
    tap(game, "rightButton");
    EXPECT_EQ(player.cell.x, column + 1);
}

TEST(TouchPlay, ALevelIsPlayedRestartedWonAndFollowedByTheNextWithFingersAlone) {
    Playground game{{
        "######",
        "#1..a#",
        "#....#",
        "#....#",
        "######",
    }};
    game.run("until overlay 6 0");
    game.wait(2 * FRAME_RATE);

    tap(game, "downButton");
    EXPECT_EQ(game.player().cell.y, 2);
    tap(game, "spaceButton");
    EXPECT_THAT(game.sounds, testing::Contains("ice_wall"));

    tap(game, "CogButton");
    tap(game, "Reset (|R@#FF33CC|)");
    game.wait(2 * FRAME_RATE);
    // Row 1 is the start row, so this shows that the reset undid the step down to row 2.
    ASSERT_EQ(game.player().cell.y, 1);

    // The finger stays down while the player runs from column 1 towards the apple in column 4.
    game.run(R"(touch 1 rightButton
                until won true 300
                lift 1 0 0
                wait 90)");
    tap(game, "NextLevelButton");
    game.run(R"(until level 3 60
                until overlay 6 0
                touch 1 rightButton
                until won true 300)");
}

}  // namespace
}  // namespace gelatrix
